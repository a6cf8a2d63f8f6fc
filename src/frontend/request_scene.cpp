/*
 * Asks for gender and year of birth and hands the answers to analytics. Init waits for the data
 * manager, sets the texts, builds a button per year and fades in. A chosen button leaves its year
 * in a static of SelectedButtonBirthYear, where ButtonClick_OK picks it up.
 */
#include "frontend/request_scene.h"

#include "engine/format/date_time.h"
#include "engine/format/parse.h"
#include "engine/scene/object.h"
#include "engine/storage/store.h"
#include "engine/ui/ui.h"
#include "services/analytics.h"

namespace ember {
namespace {

// An answer that is not accepted leaves the stored one as it was.
void keepIfAccepted(AnalyticsResult result, std::string_view key, std::string_view answer) {
    if (result != AnalyticsResult::Ok) return;
    store().setString(key, answer);
    store().flush();
}

}  // namespace

Routine RequestScene::Init() {
    co_await awaitDataManager();
    InitLang();
    listYears();
    fadeIn();
}

void RequestScene::InitLang() {
    LabelDesc->text = text("LABEL_BIRTH_YEAR_DESC");
    LabelFemale->text = text("LABEL_GENDER_FEMALE");
    LabelMale->text = text("LABEL_GENDER_MALE");
    LabelUnknown->text = text("LABEL_GENDER_UNKNOWN");
    LabelInfo->text = text("LABEL_INFO");
    LabelGenderDesc->text = text("LABEL_GENDER_DESC");
}

void RequestScene::listYears() {
    constexpr int firstYear = 1900;
    constexpr int youngestAge = 4;
    constexpr float heightPerYear = 0.25f * 70;

    const int thisYear = DateTime::now().year();
    for (int year = firstYear; year <= thisYear - youngestAge; ++year)
        instantiate(TemplateBirthYearButton, *ContentBirthYearButtons).name = std::to_string(year);
    // In 2024 the buttons run from 1900 to 2020: 121 of them fill 31 rows, and 124 * 17.5 gives
    // the 2170 they need.
    rectOf(*ContentBirthYearButtons).setSizeDelta({0, static_cast<float>(thisYear - firstYear) * heightPerYear});
    ScrollbarBirthYearButtons->view->setVerticalNormalizedPosition(0);
}

void RequestScene::ButtonClick_OK() {
    const Gender gender = Gender_Male->isOn() ? Gender::Male : Gender_Female->isOn() ? Gender::Female : Gender::Unknown;
    keepIfAccepted(analytics().setUserGender(gender), DataManagerDefine::STR_REQUEST_GENDER, enumName(gender));
    // Gender is sent even when Unknown, but a year of 0 is neither sent nor stored.
    if (const int year = SelectedButtonBirthYear::BirthYear)
        keepIfAccepted(analytics().setUserBirthYear(year), DataManagerDefine::STR_REQUEST_BIRTH_YEAR,
                       std::to_string(year));
    fadeOutTo("SplashScene");
}

void SelectedButtonBirthYear::onStart() {
    btn->image().color = btn->disabled.tint;
    txt->text = object().name;
}

void SelectedButtonBirthYear::onSelect() {
    if (!btn->isInteractable()) return;
    // The old button is dimmed before the new one is lit, so choosing the same one twice leaves it
    // lit.
    if (btnPrev) btnPrev->image().color = btn->disabled.tint;
    btnPrev = btn;
    btn->image().color = btn->normal.tint;
    // A name that is not a number gives 0, which counts as no answer.
    BirthYear = parseInt(object().name).value_or(0);
}

}  // namespace ember
