/*
 * Fills the menu's captions, shows the stored options on its switches and sliders, and writes
 * changes back to the user data. Two tables tie labels to text keys and toggles to option fields,
 * so most of the work is a loop or a lookup over them. While showOptions sets the controls,
 * isButtonPress is false and take refuses every switch. Afterwards a click goes through take,
 * which stores the value, marks the data as modified and plays the sound. Handlers with a further
 * effect, such as the frame rate, add it only when take returns true.
 */
#include "core/texts.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "frontend/menu_scene.h"

namespace ember {
namespace {

struct Caption {
    Ref<Label> MenuScene::*label;
    const char* key;
    // Rows that say false still get their text from InitLang but are passed over by
    // FontShadowLabel.
    bool followsFontShadow = true;
};

// Two rows may share a key, as the back labels do. A label without a row gets neither text nor
// shadow here.
constexpr Caption captions[] = {
    {&MenuScene::label_Support, "LABEL_SUPPORT", false},
    {&MenuScene::label_StartGame, "LABEL_START_GAME"},
    {&MenuScene::label_Options, "LABEL_OPTIONS"},
    {&MenuScene::label_Graphics, "LABEL_GRAPHICS"},
    {&MenuScene::label_MoreGames, "LABEL_MORE_GAMES"},
    {&MenuScene::label_Exit, "LABEL_EXIT"},
    {&MenuScene::label_Sound, "LABEL_SOUND"},
    {&MenuScene::label_Music, "LABEL_MUSIC"},
    {&MenuScene::label_Language, "LABEL_LANGUAGE"},
    {&MenuScene::label_Back1, "LABEL_BACK"},
    {&MenuScene::label_Back2, "LABEL_BACK"},
    {&MenuScene::label_Shake, "LABEL_SHAKE"},
    {&MenuScene::label_PlayGameService, "LABEL_PLAYGAMESERVICE"},
    {&MenuScene::label_MaxScale, "LABEL_MAX_SCALE"},
    {&MenuScene::label_EnableSmoke, "LABEL_SMOKE"},
    {&MenuScene::label_EnableLeaves, "LABEL_LEAVES"},
    {&MenuScene::label_EnableExplosion, "LABEL_EXPLOSION"},
    {&MenuScene::label_EnableCanvasAnimate, "LABEL_UI_ANIMATE"},
    {&MenuScene::label_EnableWater, "LABEL_WATER_ANIMATE"},
    {&MenuScene::label_Enable60FPS, "LABEL_60FPS"},
    {&MenuScene::label_Damage, "LABEL_DAMAGE"},
    {&MenuScene::label_Leaderboard, "LABEL_LEADERBOARD"},
    {&MenuScene::label_TreesAlpha, "TREES_ALPHA"},
    {&MenuScene::label_NearestPath, "TARGET_NEAREST_PATH"},
    {&MenuScene::label_FontShadow, "FONT_SHADOW"},
    {&MenuScene::label_Rate, "LABEL_RATE_BUTTON", false},
    {&MenuScene::label_ClearProgress, "LABEL_CLEAR_PROGRESS", false},
};

struct Switch {
    Ref<Toggle> MenuScene::*toggle;
    bool UserDataList::*option;
};

// Read in both directions: showOptions goes from each row's option to its toggle, and take
// searches by option to find the toggle. An option handed to take must have a row, because the
// search result is used without a test for the end.
constexpr Switch switches[] = {
    {&MenuScene::CheckBox_PlayGameService, &UserDataList::PlayGameService},
    {&MenuScene::CheckBox_Shake, &UserDataList::EnableShake},
    {&MenuScene::CheckBox_EnableCanvasAnimate, &UserDataList::EnableCanvasAnimate},
    {&MenuScene::CheckBox_EnableExplosion, &UserDataList::EnableExplosion},
    {&MenuScene::CheckBox_EnableSmoke, &UserDataList::EnableSmoke},
    {&MenuScene::CheckBox_EnableLeaves, &UserDataList::EnableLeaves},
    {&MenuScene::CheckBox_EnableWater, &UserDataList::EnableWater},
    {&MenuScene::CheckBox_Enable60FPS, &UserDataList::Enable60FPS},
    {&MenuScene::CheckBox_MaxScale, &UserDataList::MaxScale},
    {&MenuScene::CheckBox_DamageLog, &UserDataList::DamageLog},
    {&MenuScene::CheckBox_FPS, &UserDataList::DisplayFPS},
    {&MenuScene::CheckBox_NearestPath, &UserDataList::NearestPath},
    {&MenuScene::CheckBox_FontShadow, &UserDataList::FontShadow},
};

}  // namespace

void MenuScene::InitLang() {
    for (const Caption& caption : captions) (this->*caption.label)->text = text(caption.key);
}

void MenuScene::FontShadowLabel() {
    for (const Caption& caption : captions)
        if (caption.followsFontShadow) applyFontShadow(*(this->*caption.label));
}

void MenuScene::showOptions() {
    const UserDataList& options = dataManager->UserData;
    // Lowered before the first setter, so that a switch handler set off by setOn ends in take
    // without storing or sounding.
    isButtonPress = false;
    for (const Switch& each : switches) (this->*each.toggle)->setOn(options.*each.option);
    SliderSound->setValue(options.SoundVolume);
    SliderMusic->setValue(options.MusicVolume);
    SliderTreesAlpha->setValue(options.TreesAlpha);
    isButtonPress = true;
}

// The option copies the toggle's state instead of inverting its own, so the two agree even if a
// handler runs twice. The false return tells the caller to leave out its own effect as well.
bool MenuScene::take(bool UserDataList::*option) {
    if (!isButtonPress) return false;
    const auto toggle = std::ranges::find(switches, option, &Switch::option)->toggle;
    dataManager->UserData.*option = (this->*toggle)->isOn();
    dataManager->ModifyUserData = true;
    AudioSourceButtonUI->play();
    return true;
}

void MenuScene::ButtonClick_PlayGameService() {
    if (!take(&UserDataList::PlayGameService)) return;
    // take has already stored the new state, so switching on signs in and switching off signs out.
    dataManager->UserData.PlayGameService ? dataManager->SignIn() : dataManager->SignOut();
}

void MenuScene::ButtonClick_FontShadow() {
    if (take(&UserDataList::FontShadow)) FontShadowLabel();
}

void MenuScene::ButtonClick_Enable60FPS() {
    if (take(&UserDataList::Enable60FPS)) gameTime().targetFrameRate = dataManager->UserData.Enable60FPS ? 60 : 30;
}

// The sliders do not go through take: isButtonPress does not hold them back and no click is
// played. Without a data manager the call does nothing.
void MenuScene::ButtonSoundVolume() {
    if (!dataManager) return;
    dataManager->SetSoundVolume(SliderSound->value());
    dataManager->UserData.SoundVolume = SliderSound->value();
    dataManager->ModifyUserData = true;
}

void MenuScene::ButtonMusicVolume() {
    if (!dataManager) return;
    dataManager->SetMusicVolume(SliderMusic->value());
    dataManager->UserData.MusicVolume = SliderMusic->value();
    dataManager->ModifyUserData = true;
}

// Unlike the volumes, this value goes only into the user data; no setter is called with it.
void MenuScene::ButtonTreesAlpha() {
    if (!dataManager) return;
    dataManager->UserData.TreesAlpha = SliderTreesAlpha->value();
    dataManager->ModifyUserData = true;
}

}  // namespace ember
