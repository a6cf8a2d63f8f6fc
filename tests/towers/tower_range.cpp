/*
 * Builds a battle whose item table gives every tower kind one shared set of fields, with the
 * caller's changes put ahead of the common values. The setup carries that table and two callbacks,
 * which alter the loaded data and the level plan; the fixture hands it to its base, then starts
 * the clock and sets the money.
 */
#include "towers/tower_range.h"

#include <gtest/gtest.h>

#include "engine/format/parse.h"

namespace ember {
namespace {

constexpr std::string_view commonValues =
    "Price=40 baseRadius=1 UpgradeTimeDefaultSec=0.1 FireRadius=10 FireReload=100 isRotateTower=0 "
    "accelerationTowerRotation=1 HellFireReload=2 HellFireTime=1 Power=60 "
    "ArmorDestructionForce=0.5 FireRadiusWeapon=4 DamageCountTargets=1 BurningPower=0.5 "
    "BurningLifeTime=0.495 FrozenTime=1 FrozenVelosityCoeff=0.6655 CountShots=3 "
    "FireReloadVolley=0.1 WeaponVelosity=20 HomingMissiles=2";

std::string towerTable(std::string_view changes) {
    // Of a repeated field, the first counts.
    std::string fields;
    // With "Power=5", <Power>5</Power> lands before <Power>60</Power>, so 5 wins. A piece without
    // exactly one '=' is dropped silently, and the common value stays.
    for (const std::string_view values : {changes, commonValues})
        for (const std::string_view value : split(values, ' '))
            if (const auto parts = split(value, '='); parts.size() == 2)
                fields += fmt::format("<{0}>{1}</{0}>", parts[0], parts[1]);

    const auto item = [&](std::string_view kind) { return fmt::format(R"(<item name="{}">{}</item>)", kind, fields); };
    std::string table = "<items>" + item("TOWER_COMMAND_POST");
    for (const std::string_view kind : EngineTower::towersByKey) table += item(kind);
    return table + "</items>";
}

}  // namespace

BattleSetup firingRange(std::string_view changes, const std::vector<std::string>& offered) {
    BattleSetup setup;
    setup.towerTable = towerTable(changes);
    // Captured by copy, since the callback outlives this call and its reference parameter.
    setup.prepare = [offered](DataManager& data) {
        data.UserData.NearestPath = false;
        if (!offered.empty()) lookUp(data.Dictionary_LevelData, TestBattle::levelName).AvailableTower = offered;
    };
    // 1024 * 1024 / 8 is 131072 bytes, with every bit set.
    setup.adjust = [](LevelPlan& plan) { plan.buildGrid = {"grid", std::string(1024 * 1024 / 8, '\xff')}; };
    return setup;
}

TowerRange::TowerRange(std::string_view changes, const std::vector<std::string>& offered)
    : TestBattle(firingRange(changes, offered)) {
    startClock();
    level().SetMoney(1000);
}

void TowerRange::awaitShots(const Tower& tower, int count) {
    // The count is the tower's running total, not shots from now on. A failed assertion leaves
    // only this helper; the calling test goes on.
    ASSERT_TRUE(waitUntil([&] { return tower.CountOfTowerFire >= count; }));
}

void TowerRange::ignite(Tower& tower) {
    tower.EnableHellFire();
    tower.TowerHellFire();
    ASSERT_TRUE(waitUntil([&] { return tower.StatusHellFire == HELLFIRE_STATUS::FIRE; }));
}

}  // namespace ember
