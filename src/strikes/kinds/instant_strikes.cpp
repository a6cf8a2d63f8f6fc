/*
 * Carries out strikes that take effect in onStart: each reads its amount from the strike's record,
 * applies it and destroys its own object. The strike's name decides both the kind of improvement
 * and the record field that holds the amount.
 */
#include "strikes/kinds/instant_strikes.h"

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "strikes/engine_shop.h"
#include "strikes/engine_strike.h"

namespace ember {
namespace {

float recordValue(std::string_view strikeName, std::string_view field) {
    return lookUp(lookUp(Managers::engineStrike->Dictionary_StrikeData, strikeName).Dictionary_Data, field);
}

}  // namespace

void PlayerAddCoins::onStart() {
    // The draw is a float and its fraction is dropped on the next line: 14.7 gives 14 coins.
    const float coins = rng().range(recordValue(StrikeName, "MinCoins"), recordValue(StrikeName, "MaxCoins"));
    Managers::dataManager->AddCoins(truncateToInt(coins));
    Managers::dataManager->ModifyUserData = true;
    // The two updates follow AddCoins so that they run with the new sum.
    Managers::engineShop->UpdateUI_Coins();
    Managers::engineShop->UpdateUI_Strike();
    object().destroy();
}

void PlayerImprovementProperties::onStart() {
    Managers::engineAudio->UIButtonLine->play();
    // A name that is no improvement changes nothing, but the sound has played and the object is
    // still destroyed.
    switch (improvementOf(StrikeName)) {
        case Improvement::Health: Managers::engineLevel->AddHealth(improvementAmount(StrikeName)); break;
        case Improvement::Money: Managers::engineLevel->AddMoney(improvementAmount(StrikeName)); break;
        case Improvement::None: break;
    }
    object().destroy();
}

Improvement improvementOf(std::string_view strikeName) {
    // Names are compared whole, so a new variant of a strike has to be added here or it counts as
    // None.
    if (strikeName == "STRIKE_PLAYER_HEALTH" || strikeName == "STRIKE_PLAYER_HEALTH_ADS") return Improvement::Health;
    if (strikeName == "STRIKE_PLAYER_MONEY" || strikeName == "STRIKE_PLAYER_MONEY_ADS") return Improvement::Money;
    return Improvement::None;
}

int improvementAmount(std::string_view strikeName) {
    return truncateToInt(
        recordValue(strikeName, improvementOf(strikeName) == Improvement::Health ? "Health" : "Money"));
}

}  // namespace ember
