#pragma once

#include "engine/ui/controls.h"
#include "frontend/front_end_scene.h"
#include "frontend/support_mail.h"

namespace ember {

class Animator;
class ButtonData;

/// The main menu with its options and graphics panels. An option is only written to the user data here; whatever reads
/// it applies it.
class MenuScene : public FrontEndScene, public SupportMail {
public:
    Ref<Label> label_Support, label_StartGame, label_Graphics, label_Options, label_MoreGames, label_Exit, label_Sound,
        label_Music, label_Language, label_Leaderboard, label_Shake, label_Back1, label_PlayGameService, label_MaxScale,
        label_Damage, label_Back2, label_EnableCanvasAnimate, label_EnableExplosion, label_EnableSmoke,
        label_EnableLeaves, label_EnableWater, label_Enable60FPS, label_TreesAlpha, label_NearestPath, label_FontShadow,
        label_Rate, label_ClearProgress;
    Ref<Toggle> CheckBox_MaxScale, CheckBox_DamageLog, CheckBox_FPS, CheckBox_EnableCanvasAnimate,
        CheckBox_EnableExplosion, CheckBox_EnableSmoke, CheckBox_EnableLeaves, CheckBox_EnableWater,
        CheckBox_Enable60FPS, CheckBox_NearestPath, CheckBox_FontShadow, CheckBox_Shake, CheckBox_PlayGameService;
    Ref<Slider> SliderSound, SliderMusic, SliderTreesAlpha;
    Ref<ButtonData> btn_ClearProgress, btnLeaderboard;
    Ref<Object> RingTransform;
    /// The click of the switches.
    Ref<AudioSource> AudioSourceButtonUI;
    /// Closes the panels on the triggers "Press_Options_Back" and "Press_Graphics_Back".
    Ref<Animator> animator;
    Ref<RectTransform> RT_Panel_Main;

    /// False until the switches show the options: setting them must not act on anything.
    bool isButtonPress = false;
    bool isOptionsMenu = false;
    bool isGraphicsMenu = false;

    void ButtonClick_StartLevelScene();
    void ButtonClick_Options();
    void ButtonClick_Graphics();
    void ButtonClick_MoreGames();
    void ButtonClick_ExitGame();
    /// Back from whichever panel is open.
    void closePanel();

    void ButtonClick_Language() { fadeOutTo("LanguageScene"); }
    void ButtonClick_StartRateScene();
    void ButtonClick_Leaderboard();
    void ButtonClick_SUPPORT();
    /// Everything but the coins.
    void ButtonClick_ClearProgress();

    void ButtonClick_PlayGameService();
    void ButtonClick_FontShadow();
    void ButtonClick_Enable60FPS();
    void ButtonClick_DisplayFPS() { take(&UserDataList::DisplayFPS); }
    void ButtonClick_NearestPath() { take(&UserDataList::NearestPath); }
    void ButtonClick_DamageLog() { take(&UserDataList::DamageLog); }
    void ButtonClick_MaxScale() { take(&UserDataList::MaxScale); }
    void ButtonClick_EnableCanvasAnimate() { take(&UserDataList::EnableCanvasAnimate); }
    void ButtonClick_EnableShake() { take(&UserDataList::EnableShake); }
    void ButtonClick_EnableExplosion() { take(&UserDataList::EnableExplosion); }
    void ButtonClick_EnableSmoke() { take(&UserDataList::EnableSmoke); }
    void ButtonClick_EnableLeaves() { take(&UserDataList::EnableLeaves); }
    void ButtonClick_EnableWater() { take(&UserDataList::EnableWater); }
    void ButtonSoundVolume();
    void ButtonMusicVolume();
    void ButtonTreesAlpha();

    /// Quits once both cloud documents are at rest.
    Routine QuitRoutine();

    void onStart() override { enter("MenuScene", Init()); }
    void onFrame() override;

    // Nothing reads these.
    Ref<Object> btnPlayGameService, btnShake;

private:
    Routine Init();
    void InitLang();
    void FontShadowLabel();
    void showOptions();
    /// Takes an option from its switch. False while the switches are being set up.
    bool take(bool UserDataList::*option);

    Routine cStartGame();
    Routine QuitDelay();
};

/// Shows and hides an object by turns.
class MenuUp : public Component {
public:
    Ref<Object> MenuObject;

    void ShowHideObject() const;
};

}  // namespace ember
