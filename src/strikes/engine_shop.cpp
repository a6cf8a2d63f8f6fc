/*
 * Starts the level's shop and writes its labels. Startup launches a routine that waits for the
 * level, files each button under its offer's name, locks those not on offer, fills in the texts
 * and hides the panel unless canvas animation is on. From then on UpdateUI_Strike and
 * UpdateUI_Coins refresh just the affordability and the balance, while UpdateUI_ALL writes the
 * offers' labels in full. Prices and amounts are text fields of Dictionary_Price, looked up under
 * the offer's name. The last two functions build the parameters for analytics events.
 */
#include "strikes/engine_shop.h"

#include "core/data_manager.h"
#include "core/managers.h"
#include "core/texts.h"
#include "core/widgets/button_data.h"
#include "engine/format/format.h"
#include "engine/format/parse.h"
#include "engine/scene/scene.h"
#include "engine/text/culture.h"
#include "engine/ui/scroll_view.h"
#include "level/engine_level.h"
#include "strikes/engine_strike.h"
#include "strikes/kinds/instant_strikes.h"
#include "strikes/label_text.h"

namespace ember {
namespace {

/// The advert window of an offer that is free and never locked; empty for any other.
std::string_view windowOfFreeOffer(std::string_view offer) {
    // Callers use the result both as the key of the window and, by its being empty or not, to tell
    // a free offer from the others.
    return offer == "STRIKE_PLAYER_HEALTH_ADS"  ? EngineDefine::SHOW_ADS_HEALTH
           : offer == "STRIKE_PLAYER_MONEY_ADS" ? EngineDefine::SHOW_ADS_MONEY
                                                : "";
}

// A price that does not parse counts as 0, which the callers take for having no price in coins.
int priceOf(const ItemFields& item) {
    return parseInt(lookUp(item, "price")).value_or(0);
}

void enableIfAffordable(ButtonData& button, const ItemFields& item) {
    // Without a price the button keeps its state, so a free offer stays as its advert window left
    // it. At a price of 50, a balance of 50 enables the button and 49 disables it.
    if (const int price = priceOf(item); price > 0) button.setButtonEnabled(Managers::dataManager->GetCoins() >= price);
}

bool isRightToLeft() {
    return Managers::dataManager->isConvertLanguageText;
}

/// What an offer sells, with the amount of lives or money.
std::string goodsOf(const std::string& offer, const std::string& name) {
    // With the name "Lives" and an amount of 5 this gives "Lives (+5)", or "(+5) Lives" for
    // right-to-left text. An offer that improves nothing keeps its bare name.
    const Improvement improvement = improvementOf(offer);
    if (improvement == Improvement::None) return name;
    const int amount = improvementAmount(offer);
    return isRightToLeft() ? fmt::format("(+{}) {}", amount, name) : fmt::format("{} (+{})", name, amount);
}

}  // namespace

const ItemFields& EngineShop::priceItem(std::string_view offer) {
    return lookUp(Managers::dataManager->Dictionary_Price, offer);
}

void EngineShop::Startup() {
    status = ManagerStatus::Initializing;
    startRoutine(setUp());
}

Routine EngineShop::setUp() {
    // The steps below use the level's panels and the loaded texts, so they must not run before the
    // level has started.
    co_await until([] { return hasStarted(Managers::engineLevel); });
    for (const Ref<Scrollbar>& bar : InitScrollBarValue) bar->view->setVerticalNormalizedPosition(1);
    Dictionary_Lang = &Managers::dataManager->Dictionary_Languages;
    InitLang();

    for (const Ref<Object>& offer : ShopButtonObjects) {
        auto& button = offer->get<ButtonData>();
        // If two objects share a name, the first one's button is kept and the second is neither
        // filed nor locked.
        const bool isNew = Dictionary_ShopButtonData.try_emplace(offer->name, button).second;
        if (isNew && !EngineStrike::isOffered(offer->name) && windowOfFreeOffer(offer->name).empty())
            button.LockButton();
    }
    // The locks must be settled before this, since a locked strike offer gets empty labels here.
    UpdateUI_ALL();
    // The refreshes that this calls for the balance and the prices return at once, because the
    // shop is not Started yet; UpdateUI_ALL has just done their work.
    ButtonClick_Tab("");
    startRoutine(CheckAdsRoutine());

    if (!userData().EnableCanvasAnimate) {
        Managers::engineLevel->Panel_Shop->setActive(false);
        Managers::engineLevel->BlackBG->setActive(false);
    }
    status = ManagerStatus::Started;
}

bool EngineShop::isReady() const {
    return hasStarted(Managers::dataManager) && hasStarted(Managers::engineLevel) && isStarted();
}

const std::string& EngineShop::text(std::string_view key) const {
    return Managers::dataManager->languageText(key);
}

void EngineShop::InitLang() {
    label_Coins->text = "0 " + text("LABEL_COINS");
    BtnTabStore->Label1->text = text("LABEL_TAB_STORE");
    BtnTabGetCoins->Label1->text = text("LABEL_TAB_COINS");
    applyFontShadow(*BtnTabStore->Label1);
    applyFontShadow(*BtnTabGetCoins->Label1);
}

void EngineShop::UpdateUI_ALL() {
    for (const auto& [offer, button] : Dictionary_ShopButtonData) {
        const ItemFields* item = findIn(Managers::dataManager->Dictionary_Price, offer);
        if (!item) continue;
        // The coins field is tested before the lock, so a coin offer gets its full labels whether
        // it is locked or not.
        if (item->contains("coins"))
            describeCoinOffer(*button, *item);
        else if (!button->isLock)
            describeStrikeOffer(*button, offer, *item);
        else
            for (const Ref<Label>& label : {button->Label1, button->Label2, button->Label3}) setText(label, "");
    }
    showBalance();
}

void EngineShop::describeCoinOffer(ButtonData& button, const ItemFields& item) const {
    const auto figure = [&](const char* field) {
        return formatDigits("### ### ###", parseInt(lookUp(item, field)).value_or(0));
    };
    if (button.Label1) {
        button.Label1->text.clear();
        button.EnableButton();
    }
    if (button.Label2) {
        const std::string& coins = text("LABEL_COINS");
        std::string& goods = button.Label2->text;
        goods = isRightToLeft() ? coins + " " + figure("coins") : figure("coins") + " " + coins;
        // With a bonus of 100 and the text "Free" this adds a second line in orange, "+ 100 free",
        // or "100 + free" for right-to-left text.
        if (item.contains("coins_bonus"))
            goods += fmt::format("\r\n <color=#ffa500ff>{} {}</color>",
                                 isRightToLeft() ? figure("coins_bonus") + " +" : "+ " + figure("coins_bonus"),
                                 toLowerCase(text("LABEL_FREE")));
    }
    if (button.Label3) {
        button.Label3->text = text("LABEL_FREE");
        // This follows the EnableButton call above, so the advert window has the last word on
        // whether the button can be pressed.
        button.setButtonEnabled(
            Managers::dataManager->isShowAdsVideo(lookUp(item, "ads"), EngineDefine::SHOW_ADS_COINS));
    }
}

void EngineShop::describeStrikeOffer(ButtonData& button, const std::string& offer, const ItemFields& item) const {
    if (Dictionary_Lang->contains(offer)) setText(button.Label2, goodsOf(offer, text(offer)));
    if (priceOf(item) > 0) setText(button.Label1, lookUp(item, "price") + "\r\n" + text("LABEL_COINS"));

    const std::string_view window = windowOfFreeOffer(offer);
    setText(button.Label3, text(window.empty() ? "LABEL_BUY" : "LABEL_FREE"));
    if (!window.empty()) button.setButtonEnabled(Managers::dataManager->isShowAdsVideo(rewardedVideo, window));
    // A priced offer is settled here by the balance. This runs after the window check, so it would
    // win if an offer had both a window and a price.
    enableIfAffordable(button, item);
}

void EngineShop::UpdateUI_Strike() {
    if (!isReady()) return;
    for (const auto& [offer, button] : Dictionary_ShopButtonData) {
        const ItemFields* item = findIn(Managers::dataManager->Dictionary_Price, offer);
        // A locked button is passed over, or a large enough balance would switch it on.
        if (item && !button->isLock) enableIfAffordable(*button, *item);
    }
}

void EngineShop::UpdateUI_Coins() {
    if (isReady()) showBalance();
}

void EngineShop::showBalance() {
    const int coins = Managers::dataManager->GetCoins();
    // Zero bypasses the pattern, which has only # places and no fixed digit.
    label_Coins->text = (coins == 0 ? "0" : formatDigits("### ### ### ###", coins)) + " " + text("LABEL_COINS");
}

AnalyticsParameters EngineShop::situation(const AnalyticsParameters& further) {
    const EngineLevel& level = *Managers::engineLevel;
    AnalyticsParameters parameters{{"Level", level.levelNumber()},
                                   {"Difficulty", userData().SelectedDifficulty},
                                   {"Wave", level.CurrentWave},
                                   {"Money", level.GetMoney()}};
    parameters.insert(parameters.end(), further.begin(), further.end());
    return parameters;
}

AnalyticsParameters EngineShop::visit() {
    return situation(
        {{"Coins", Managers::dataManager->GetCoins()}, {"Duration", Managers::engineLevel->playDuration()}});
}

}  // namespace ember
