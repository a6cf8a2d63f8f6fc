/*
 * Lets the player pick a language from a group of toggles and stores the choice. The name of a
 * toggle's object is the key throughout: it is matched with the stored setting at the start and
 * with the loaded text assets on OK. The OK button follows the state of the group frame by frame.
 */
#include "frontend/language_scene.h"

#include "engine/scene/object.h"
#include "engine/storage/store.h"
#include "engine/ui/label.h"

namespace ember {

bool hasLanguage(const DataManager& data, std::string_view language) {
    return std::ranges::count(data.xmlLanguage, language, &TextAsset::name) > 0;
}

void chooseLanguage(DataManager& data, std::string_view language) {
    store().setString(DataManagerDefine::STR_LANGUAGE_SELECTED, language);
    store().flush();
    data.LoadLanguages();
}

void LanguageScene::onStart() {
    for (const auto& toggle : ToggleList) insertNew(Dictionary_Toggle, toggle->object().name, toggle);
    const std::string stored = store().getString(DataManagerDefine::STR_LANGUAGE_SELECTED, "English");
    // A stored name that has no toggle switches none on here.
    if (const auto* toggle = findIn(Dictionary_Toggle, stored)) (*toggle)->setOn(true);
    btnOK->setInteractable(false);
    enter("LanguageScene", Init());
}

Routine LanguageScene::Init() {
    co_await awaitDataManager();
    ArabFix->text = DataManager::ConvertLanguageText(ArabFix->text);
    FarsiFix->text = DataManager::ConvertLanguageText(FarsiFix->text);
    fadeIn();
}

void LanguageScene::onFrame() {
    btnOK->setInteractable(Language_Group->active() != nullptr);
    if (wasBackKeyReleased()) fadeOutTo("SplashScene");
}

void LanguageScene::ButtonClick_OK() {
    const Toggle* chosen = Language_Group->active();
    if (!chosen) return;
    const std::string& language = chosen->object().name;
    // A language without a text asset of that name is not stored, but the scene is left all the
    // same.
    if (hasLanguage(*dataManager, language)) chooseLanguage(*dataManager, language);
    fadeOutTo("SplashScene");
}

}  // namespace ember
