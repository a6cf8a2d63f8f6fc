/*
 * Builds the strip of level cards and keeps it in step with the player's records. layOutCards must
 * run first, because the snapping, the page numbers and the refreshes all go through
 * MapIconDataList, whose order is that of the level map. UpdateLevelItems then shows results for
 * the selected difficulty and medals on the cards of open levels. Closed levels keep the look that
 * addCard gave them.
 */
#include "core/texts.h"
#include "core/widgets/button_data.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "frontend/helpers/scroll_snap.h"
#include "frontend/level_scene.h"
#include "frontend/map_icon_data.h"

namespace ember {

void LevelScene::layOutCards() {
    // Filled before the first card is made, since addCard finds its picture here by the level's
    // ImageName.
    for (const Sprite& picture : sprite_MapIcon) insertNew(Dictionary_spriteMapIcon, picture->name, picture);
    for (const auto& [name, level] : dataManager->Dictionary_LevelData) addCard(name, level);

    // The gaps grow with the campaign, and take up all of the strip that the cards leave.
    const auto count = static_cast<float>(MapIconDataList.size());
    // Ten cards give a gap of 13.5 and a strip of 4000 + 9 * 13.5 = 4121.5. There is one gap fewer
    // than there are cards.
    const float gap = 2.7f * count / 2;
    auto& grid = ContentObject->get<GridLayout>();
    grid.cellSize = {WIDTH_LEVEL_ITEM, HEIGHT_LEVEL_ITEM};
    grid.spacing = {gap, 0};
    grid.columns = static_cast<int>(MapIconDataList.size());
    rectOf(*ContentObject).setSizeDelta({WIDTH_LEVEL_ITEM * count + gap * (count - 1), HEIGHT_LEVEL_ITEM});
}

void LevelScene::addCard(const std::string& levelName, const LevelData& level) {
    auto& card = instantiate(LevelIconTemplate, *ContentObject).get<MapIconData>();
    MapIconDataList.emplace_back(card);
    card.object().name = card.LevelName = levelName;
    card.txtPointsName->text = text("LABEL_POINTS_SCORE");
    card.txtHealthName->text = text("LABEL_HEALTH_SCORE");
    card.txtTimeName->text = text("LABEL_TIME_SCORE");

    // The card is already in the list, so the size is its number counted from 1.
    const std::string number = std::to_string(MapIconDataList.size());
    const std::string& word = text("LABEL_LEVEL");
    // With isConvertLanguageText set the number goes in front, as in "1 Level" instead of "Level
    // 1".
    card.txtLevelName->text = dataManager->isConvertLanguageText ? number + " " + word : word + " " + number;
    applyFontShadow(*card.txtLevelName);
    if (const auto* title = findIn(*Dictionary_Lang, levelName)) card.txtTitle->text = *title;
    if (const auto* picture = findIn(Dictionary_spriteMapIcon, level.ImageName)) card.imgIcon->sprite = *picture;

    card.DisableItems();
    // Must follow DisableItems, which hides the lock along with the rest.
    card.imgLock->object().setActive(level.Status == DataManagerDefine::STR_CLOSE);
}

void LevelScene::startSnap() {
    const auto current = std::ranges::find(MapIconDataList, dataManager->UserData.CurrentLevelName,
                                           [](const auto& card) { return card->LevelName; });
    PanelScroll->Screens = static_cast<int>(MapIconDataList.size());
    // Screens count from 1 here and 0 stands for no match: the third card has index 2 and becomes
    // screen 3.
    PanelScroll->StartingScreen =
        current == MapIconDataList.end() ? 0 : static_cast<int>(current - MapIconDataList.begin()) + 1;
    // Set before Init, like the two counts above. The pages it passes on count from 1, as
    // SelectedLevel(int) expects.
    PanelScroll->SelectedItem = [this](int page) { SelectedLevel(page); };
    PanelScroll->Init();
}

void LevelScene::UpdateLevelItems(std::string_view levelName) {
    using DataManagerDefine::difficulties;
    const std::string& selected = dataManager->UserData.SelectedDifficulty;
    // A selected difficulty that is not in the list leaves the four buttons as they are.
    if (std::ranges::count(difficulties, selected) > 0) {
        // Paired with difficulties by index, so both must keep the same order.
        const std::array buttons{btnEasy, btnMedium, btnHard, btnNightmare};
        for (std::size_t i = 0; i < buttons.size(); ++i)
            difficulties[i] == selected ? buttons[i]->EnableImageButton() : buttons[i]->DisableImageButton();
    }

    for (const auto& card : MapIconDataList) {
        if (!levelName.empty() && card->LevelName != levelName) continue;
        const LevelData* level = findIn(dataManager->Dictionary_LevelData, card->LevelName);
        // Closed levels are skipped because refreshCard begins by hiding everything, the lock
        // included.
        if (level && level->Status == DataManagerDefine::STR_OPEN) refreshCard(*card, *level);
    }
}

void LevelScene::refreshCard(MapIconData& card, const LevelData& level) const {
    // Clears what the last difficulty showed, so that the loop only has to switch things on.
    card.DisableItems();
    for (const auto& [name, record] : level.Dictionary_DifficultyData) {
        const bool isSelected = record.Name == dataManager->UserData.SelectedDifficulty;
        if (!record.isDisplay) {
            // Leaves the whole loop, not just this record. If the selected difficulty has nothing
            // to display, medals already shown for earlier difficulties are hidden again and later
            // ones are not reached.
            if (isSelected) return card.hideAwards();
            continue;
        }
        if (isSelected) card.showResult(record);
        if (const auto* award = findIn(record.Dictionary_Data, "award")) card.sAward = *award;
        if (const Ref<Image> medal = card.awardOf(record.Name)) {
            medal->sprite = card.sAward == "3"   ? sprite_AwardGold
                            : card.sAward == "2" ? sprite_AwardSilver
                                                 : sprite_AwardBlood;
            medal->object().setActive(true);
        }
    }
}

}  // namespace ember
