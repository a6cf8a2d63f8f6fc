/*
 * Opens and closes the shop panel, switches its tabs and keeps the advert buttons up to date.
 * ButtonClick_Shop is a toggle that the backdrop and the "CloseShop" tab also go through. When it
 * opens the panel, it notes whether the strike bar was shown and the level paused, and closing
 * puts both back, so open and close must alternate. Beside this, CheckAdsRoutine looks at the
 * advert windows on a timer that a press on the shop button cuts short.
 */
#include "core/data_manager.h"
#include "core/managers.h"
#include "core/widgets/animate_color_image.h"
#include "core/widgets/button_data.h"
#include "engine/audio/audio_source.h"
#include "engine/format/date_time.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "strikes/engine_shop.h"

namespace ember {

void EngineShop::ButtonClick_Shop() {
    // This comes before the check for Started, so the first press ends the pulse even if the shop
    // cannot open yet.
    stopPulse();
    if (!isStarted()) return;
    // Ends the routine's present wait on the next frame. It then picks its interval by the new
    // isShop, so a shop just opened is not left with the rest of a 5 second wait.
    timeLeftCheckAds = 0;
    CheckAds();
    Managers::dataManager->SaveAdsData();

    EngineLevel& level = *Managers::engineLevel;
    isShop = !level.isPanelOn(Panel::Shop);
    level.setPanel(Panel::Shop, isShop);
    if (!userData().EnableCanvasAnimate) level.BlackBG->setActive(isShop);
    isShop ? open() : close();
    Managers::isGameWork();
}

void EngineShop::stopPulse() {
    if (!AnimateButtonShop->isEnabled()) return;
    AnimateButtonShop->isEnable = false;
    AnimateButtonShop->setEnabled(false);
    if (!store().has(EngineDefine::ANIMATE_BTN_SHOP)) store().setInt(EngineDefine::ANIMATE_BTN_SHOP, 1);
}

void EngineShop::open() {
    EngineLevel& level = *Managers::engineLevel;
    // The player sees there what a purchase has added.
    isPanelStrikeSave = level.isPanelOn(Panel::StrikeBar);
    level.setPanel(Panel::StrikeBar, true);
    isPausePress = level.isPause;
    // The same call pauses and resumes, so a level that was paused already is left alone here and
    // in close; one more call would set it running behind the shop.
    if (!isPausePress) level.ButtonClick_PAUSE();
    analytics().storeOpened(Currency::Soft, visit());
}

void EngineShop::close() {
    EngineLevel& level = *Managers::engineLevel;
    Managers::dataManager->SaveUserData(false);
    level.setPanel(Panel::StrikeBar, isPanelStrikeSave);
    if (!isPausePress) level.ButtonClick_PAUSE();
}

void EngineShop::ButtonClick_Shop_BG() {
    // The backdrop is still there while the panel slides away.
    if (userData().EnableCanvasAnimate && !Managers::engineLevel->isPanelOn(Panel::Shop)) return;
    ButtonClick_Shop();
    Managers::engineAudio->UIButton->play();
}

void EngineShop::ButtonClick_Tab(std::string_view tabName) {
    CheckAds();
    if (tabName == "CloseShop") return ButtonClick_Shop();

    const bool isCoins = tabName == "TabCoins";
    showTab(!isCoins);
    if (isCoins || tabName == "TabStore")
        analytics().storeOpened(isCoins ? Currency::Premium : Currency::Soft, visit());
}

void EngineShop::showTab(bool isStore) {
    TabStore->setActive(isStore);
    TabGetCoins->setActive(!isStore);
    BtnTabStore->setButtonEnabled(!isStore);
    BtnTabGetCoins->setButtonEnabled(isStore);
    UpdateUI_Coins();
    if (isStore) UpdateUI_Strike();
}

Routine EngineShop::CheckAdsRoutine() {
    for (;;) {
        CheckAds();
        timeLeftCheckAds = isShop ? 1 : 5;
        // The wait is counted down in a field, frame by frame, so that ButtonClick_Shop can cut it
        // short. It runs on real time because the level is paused while the shop is open. The body
        // comes first, so each round gives up at least one frame even when the count is 0.
        do {
            co_await nextFrame();
            timeLeftCheckAds -= gameTime().realDelta();
        } while (timeLeftCheckAds > 0);
    }
}

void EngineShop::CheckAds() {
    using namespace EngineDefine;
    if (btnAdsCoins) checkAdvertButton(*btnAdsCoins, lookUp(priceItem("COINS_ADS"), "ads"), SHOW_ADS_COINS);
    if (btnAdsHealth) checkAdvertButton(*btnAdsHealth, rewardedVideo, SHOW_ADS_HEALTH);
    if (btnAdsMoney) checkAdvertButton(*btnAdsMoney, rewardedVideo, SHOW_ADS_MONEY);
}

void EngineShop::checkAdvertButton(ButtonData& button, std::string_view placement, std::string_view windowKey) const {
    DataManager& data = *Managers::dataManager;
    // Must be read before setButtonEnabled changes it. A button that was on and stays on keeps its
    // label, and the work below is skipped.
    const bool wasEnabled = button.btn->isInteractable();
    const bool canShow = data.isShowAdsVideo(placement, windowKey);
    button.setButtonEnabled(canShow);
    if (canShow && wasEnabled) return;

    const ShowAdsType& window = lookUp(DataManager::Dictionary_ShowAds, windowKey);
    // What is left of the window's time: with a limit of 300 seconds and a start 120 seconds ago,
    // 180 remain and are shown as a countdown under the text.
    const float remaining =
        window.MaxTimeOutSec - static_cast<float>(DateTime::now().secondsSince({window.BeginTicks}));
    if (data.CheckTimeOutAdsVideo(placement, windowKey))
        button.Label3->text = text("LABEL_FREE");
    else if (remaining > 0)
        button.Label3->text = text("LABEL_FREE") + "\r\n" + DataManager::FormatTimeFromSeconds(remaining);
}

}  // namespace ember
