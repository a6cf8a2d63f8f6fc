/*
 * Writes the strike table of a test battle as XML from short "Field=value" strings, and offers the
 * steps by which a player comes to hold, charge and launch a strike. The table has to be there
 * before the battle is built, so it is put into the setup while the base class is being
 * initialised. After that, give() or a restock fills the stock, charge() lets time pass, and aim()
 * or launch() goes through the button with the pointer. What cannot be made or charged throws, so
 * that a test stops at the cause.
 */
#include "strikes/strike_range.h"

#include <gtest/gtest.h>

#include "engine/format/parse.h"
#include "strikes/engine_strike.h"

namespace ember {
namespace {

// The values are "Field=value" pairs parted by one blank. Where a string is written in several
// pieces the compiler joins them as they stand, so each piece but the last must end in a blank, or
// two fields would run together.
struct StrikeValues {
    const char* name;
    const char* values;
};

// The weapons fall straight on the mark: no dispersion, one weapon, one speed.
constexpr StrikeValues strikeValues[]{
    {"STRIKE_BOMBER",
     "Reload=30 FireReload=1 Velosity=30 OffsetShadowPosition=1 DistancePercentToTarget=20 MaxBomb=1 "
     "TimeIntervalInCycle=0.1 DispersionRadiusEnd=0 WeaponVelosityMin=20 WeaponVelosityMax=20 "
     "Power=100 FireRadiusWeapon=4 ArmorDestructionForce=0"},
    {"STRIKE_BOMBER_EMP",
     "Reload=30 FireReload=1 Velosity=30 OffsetShadowPosition=1 DistancePercentToTarget=20 "
     "MaxBomb=1 TimeIntervalInCycle=0.1 DispersionRadiusEnd=0 WeaponVelosityMin=20 "
     "WeaponVelosityMax=20 Power=10 FireRadiusWeapon=4 ArmorDestructionForce=0 VelosityCoeff=0.5 "
     "LifeTime=4"},
    {"STRIKE_NUCLEAR",
     "Reload=30 FireReload=1 Velosity=0 DistancePercentToTarget=400 MaxBomb=1 "
     "TimeIntervalInCycle=0.1 DispersionRadiusEnd=0 WeaponVelosity=40 Power=1000 "
     "FireRadiusWeapon=8 ArmorDestructionForce=0"},
    {"STRIKE_NAPALM",
     "Reload=30 FireReload=1 Velosity=30 OffsetShadowPosition=1 MaxBomb=1 TimeIntervalInCycle=0.1 "
     "DispersionRadiusEnd=0 Power=10 FireRadiusWeapon=2 ArmorDestructionForce=0 BurningPower=0 "
     "BurningLifeTime=1 TimeIntervalBurningDamage=0.25"},
    {"STRIKE_BLACK_HOLE",
     "Reload=30 FireReload=1 FireRadiusWeapon=5 DamageCountTargets=8 TimeIntervalInCycle=0.1 "
     "TimeInSubspace=2"},
    {"STRIKE_FIREBALL",
     "Reload=30 FireReload=1 MaxBomb=1 TimeIntervalInCycle=0.1 DispersionRadius=0 "
     "LightningLifeTime=1 LightningDelayMoving=10 WeaponVelosity=0 DispersionWeaponVelosity=0 "
     "LightningPower=0 LightningFireReload=0.1 DamageCountTargets=3 Power=100 FireRadiusWeapon=5 "
     "ArmorDestructionForce=0"},
    {"STRIKE_MINE",
     "Reload=30 FireReload=1 MaxBomb=1 TimeIntervalInCycle=0.1 DispersionRadius=0 Power=100 "
     "FireRadiusWeapon=2 ArmorDestructionForce=0"},
    {"STRIKE_TOWER_UPGRADE", "Reload=30 FireReload=1 SetUpgrade=1 FireRadius=4"},
    {"STRIKE_TOWER_HELLFIRE", "Reload=30 FireReload=1 EnableHellFire=1 FireRadius=4"},
    {"STRIKE_PLAYER_HEALTH", "Health=5"},
    {"STRIKE_PLAYER_MONEY", "Money=100"},
    {"STRIKE_PLAYER_COINS", "MinCoins=7 MaxCoins=7"},
    {"STRIKE_PLAYER_HEALTH_ADS", "Health=2"},
    {"STRIKE_PLAYER_MONEY_ADS", "Money=40"},
};

// A change reads "STRIKE_MINE.Power=5". For each strike the changes meant for it are written
// before its own values: here <Power>5</Power> comes ahead of <Power>100</Power>, and the reader
// takes the first. A change that names no strike of the table has no effect.
std::string strikeTable(std::string_view changes) {
    std::string table = "<items>";
    for (const auto& [name, values] : strikeValues) {
        // Of a repeated field, the first counts.
        std::string fields;
        for (const std::string_view change : split(changes, ' ')) {
            // The value may have a decimal point of its own.
            const std::size_t dot = change.find('.');
            // Only the first dot parts name from field, so "STRIKE_MINE.Reload=0.5" still gives
            // "Reload=0.5". The name is compared whole: a change to STRIKE_BOMBER does not reach
            // STRIKE_BOMBER_EMP.
            if (dot == std::string_view::npos || change.substr(0, dot) != name) continue;
            if (const auto pair = split(change.substr(dot + 1), '='); pair.size() == 2)
                fields += fmt::format("<{0}>{1}</{0}>", pair[0], pair[1]);
        }
        for (const std::string_view value : split(values, ' '))
            if (const auto pair = split(value, '='); pair.size() == 2)
                fields += fmt::format("<{0}>{1}</{0}>", pair[0], pair[1]);
        table += fmt::format(R"(<item name="{}">{}</item>)", name, fields);
    }
    return table + "</items>";
}

// Takes the setup by value, so the caller's own is left as it was. A strike table already set in
// it is replaced; the rest, such as prices, is kept.
BattleSetup withStrikes(std::string_view changes, BattleSetup setup) {
    setup.strikeTable = strikeTable(changes);
    return setup;
}

}  // namespace

StrikeRange::StrikeRange(std::string_view changes, const BattleSetup& base) : TestBattle(withStrikes(changes, base)) {
    startClock();
}

// Asks the engine for the strike directly, so no coins are spent and no restock is waited for. The
// frame lets the battle take a step with it before the test goes on.
StrikeBase& StrikeRange::give(const std::string& name) {
    StrikeBase* strike = Managers::engineStrike->CreateStrike(name);
    if (!strike) throw std::runtime_error("no strike " + name);
    frame();
    return *strike;
}

// Hands out the engine's own list and no copy: its content changes as strikes are given and
// launched, so a size that is to be compared later must be noted first.
const std::vector<Ref<StrikeBase>>& StrikeRange::stock(const std::string& name) const {
    return lookUp(Managers::engineStrike->Dictionary_StrikeCreatedList, name);
}

void StrikeRange::charge(const std::string& name, int level) {
    // The emptiness is asked first, because front() must not be called on an empty list. Only the
    // oldest strike counts, and for level 0 it is enough that one is held. The limit is 60 s of
    // play.
    if (!waitUntil([&] { return !stock(name).empty() && stock(name).front()->UpgradeLevel >= level; }, 60))
        throw std::runtime_error(name + " did not charge");
}

// Letting go is what launches the strike or has it refused. Nothing here tells which; the stock
// does.
void StrikeRange::aim(const std::string& name, Vec2 target) {
    press(centreOf("Panel_Strike/" + name));
    moveTo(onScreen(target));
    release();
}

void StrikeRange::launch(const std::string& name, Vec2 target) {
    aim(name, target);
    // A bomber is among the slowest: on a map 64 wide it flies at most 64 to the mark and 80
    // beyond it, which at 30 a second takes 4.8 s.
    wait(8);
}

}  // namespace ember
