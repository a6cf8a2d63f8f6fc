/*
 * Switches the parts of a level card on and off and fills in its result texts. It holds no rules
 * on what to show: the level scene calls DisableItems first and then turns on what applies.
 */
#include "frontend/map_icon_data.h"

#include "core/data_manager.h"
#include "engine/format/format.h"
#include "engine/format/parse.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ember {
namespace {

void setShown(bool shown, std::initializer_list<Ref<Graphic>> graphics) {
    for (const auto& graphic : graphics) graphic->object().setActive(shown);
}

}  // namespace

void MapIconData::DisableItems() const {
    setShown(false, {txtPointsName, txtPointsValue, txtHealthName, txtHealthValue, txtTimeName, txtTimeValue, imgBlack,
                     imgLock});
    hideAwards();
}

void MapIconData::hideAwards() const {
    setShown(false, {imgAwardEasy, imgAwardMedium, imgAwardHard, imgAwardNightmare});
}

Ref<Image> MapIconData::awardOf(std::string_view difficulty) const {
    if (difficulty == DataManagerDefine::STR_EASY) return imgAwardEasy;
    if (difficulty == DataManagerDefine::STR_MEDIUM) return imgAwardMedium;
    if (difficulty == DataManagerDefine::STR_HARD) return imgAwardHard;
    if (difficulty == DataManagerDefine::STR_NIGHTMARE) return imgAwardNightmare;
    // Callers have to test for this before they touch the medal.
    return nullptr;
}

void MapIconData::showResult(const DifficultyData& record) const {
    const TextDictionary& result = record.Dictionary_Data;
    // Each value is optional. A missing one leaves the text that its label had before.
    if (const auto* score = findIn(result, "score"))
        txtPointsValue->text = formatDigits("### ### ### ###", toInt(*score));
    if (const auto* lives = findIn(result, "health")) txtHealthValue->text = *lives;
    if (const auto* time = findIn(result, "time"))
        txtTimeValue->text = DataManager::FormatTimeFromSeconds(toFloat(*time));
    // Shows all the labels, including those whose value was missing, and the black image with
    // them. Awards are not touched here.
    setShown(true, {imgBlack, txtPointsName, txtPointsValue, txtHealthName, txtHealthValue, txtTimeName, txtTimeValue});
}

}  // namespace ember
