#include <gtest/gtest.h>

#include "core/widgets/button_data.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "level/enemies/unit_enemy.h"
#include "strikes/button_send_message.h"
#include "strikes/engine_strike.h"
#include "strikes/strike_bonus_click.h"
#include "strikes/strike_manager.h"
#include "strikes/strike_range.h"
#include "towers/tower.h"
#include "towers/weapons/w_bomber_mine.h"

namespace ember {
namespace {

constexpr Vec2 mark{0, 0};

bool isHeld(const StrikeRange& range, const std::string& name) {
    return !range.stock(name).empty();
}

std::size_t pickupsLying() {
    return std::ranges::count_if(world().objects(), [](const auto& object) {
        return object->isActiveInHierarchy() && object->template find<StrikeBonusClick>();
    });
}

bool isEnabled(const StrikeRange& range, const std::string& name) {
    return range.object("Panel_Strike/" + name).get<Button>().isInteractable();
}

int chargeShown(const StrikeRange& range) {
    const std::string text = range.textOf("Panel_Strike/STRIKE_MINE/Charge");
    if (!text.ends_with('%')) throw std::runtime_error("no charge in " + text);
    return std::stoi(text);
}

float restockLeft(const std::string& name) {
    return lookUp(Managers::engineStrike->Dictionary_StrikeManagerList, name)->ReloadTimeLeft;
}

TEST(Strikes, EachDamagingKindHitsWhatIsOnTheMarkHarderAtChargeTwo) {
    // At charge 2 the bombers and the missile drop three weapons of three times the power; the others, which begin
    // to gain at 200%, two of twice the power. A wide blast loses little to the scatter of the bombs.
    const struct {
        const char* strike;
        const char* changes;
        float atZero;
        float atTwo;
    } cases[]{
        {"STRIKE_BOMBER", "STRIKE_BOMBER.FireRadiusWeapon=60", 100, 3 * 300},
        {"STRIKE_BOMBER_EMP", "STRIKE_BOMBER_EMP.FireRadiusWeapon=60", 10, 3 * 30},
        {"STRIKE_NUCLEAR", "STRIKE_NUCLEAR.FireRadiusWeapon=60", 1000, 3 * 3000},
        {"STRIKE_NAPALM", "STRIKE_NAPALM.FireRadiusWeapon=600 STRIKE_NAPALM.TimeIntervalInCycle=0.02", 10, 2 * 20},
        {"STRIKE_FIREBALL", "STRIKE_FIREBALL.FireRadiusWeapon=60", 100, 2 * 200},
        {"STRIKE_MINE", "", 100, 200},
    };
    for (const auto& [strike, changes, atZero, atTwo] : cases) {
        for (const int level : {0, 2}) {
            SCOPED_TRACE(fmt::format("{} at charge {}", strike, level));
            StrikeRange range(changes);
            range.give(strike);
            range.charge(strike, level);
            const UnitEnemy& enemy = range.dummy(mark, {.health = 100000});
            // The napalm's aircraft flies the way that the drag ends.
            range.launch(strike, strike == std::string_view("STRIKE_NAPALM") ? Vec2{1, 0} : mark);
            const float expected = level == 0 ? atZero : atTwo;
            EXPECT_NEAR(damageOf(enemy), expected, expected * 0.03f);
            EXPECT_FALSE(isHeld(range, strike));
        }
    }
}

TEST(Strikes, TheSlowingBomberSlowsWhatItHits) {
    StrikeRange range("STRIKE_BOMBER_EMP.FireRadiusWeapon=60");
    range.give("STRIKE_BOMBER_EMP");
    const UnitEnemy& enemy = range.dummy(mark);
    range.aim("STRIKE_BOMBER_EMP", mark);
    ASSERT_TRUE(range.waitUntil([&] { return damageOf(enemy) > 0; }));
    EXPECT_NEAR(enemy.FrozenVelosityCoeff, 0.5f, 0.01f);
    EXPECT_NEAR(enemy.FrozenTime, 4, 0.1f);
}

TEST(Strikes, TheBlackHoleLiftsWhatIsInItsCircleForAWhileAndReachesFurtherAtChargeTwo) {
    for (const int level : {0, 2}) {
        SCOPED_TRACE(level);
        StrikeRange range;
        range.give("STRIKE_BLACK_HOLE");
        range.charge("STRIKE_BLACK_HOLE", level);
        // It takes the foremost first, and none that has not set out.
        UnitEnemy& near = range.spawn("Car", 1);
        UnitEnemy& edge = range.spawn("Car", 6.25f);  // beyond 5 but within 5.5
        near.MaxVelosity = edge.MaxVelosity = 0;
        range.aim("STRIKE_BLACK_HOLE", {1, 0});
        range.wait(1);
        EXPECT_EQ(near.status, UnitStatus::Disable);
        EXPECT_EQ(edge.status, level == 0 ? UnitStatus::Working : UnitStatus::Disable);
        range.wait(3);
        EXPECT_EQ(near.status, UnitStatus::Working);
        EXPECT_EQ(edge.status, UnitStatus::Working);
    }
}

TEST(Strikes, TheTowerStrikesActOnTheTowersWhollyInTheCircleThatTheAimShowed) {
    // The circle is 4 wide. At charge 2 it is 4.4, but the player's launch acts on the towers that the aim chose.
    for (const int level : {0, 2}) {
        SCOPED_TRACE(level);
        StrikeRange range;
        Tower& near = range.build("TOWER_LAZER", {0, 3}, 1);
        Tower& edge = range.build("TOWER_LAZER", {0, 0.5f - (4.2f - near.baseRadius())}, 1);
        range.give("STRIKE_TOWER_UPGRADE");
        range.give("STRIKE_TOWER_HELLFIRE");
        range.charge("STRIKE_TOWER_UPGRADE", level);
        range.charge("STRIKE_TOWER_HELLFIRE", level);

        range.launch("STRIKE_TOWER_UPGRADE", {0, 0.5f});
        ASSERT_TRUE(range.waitUntil([&] { return near.UpgradeStage == 2 && near.status == UnitStatus::Working; }));
        range.wait(5);
        EXPECT_EQ(edge.UpgradeStage, 1);

        ASSERT_EQ(near.StatusHellFire, HELLFIRE_STATUS::RELOADING);
        range.launch("STRIKE_TOWER_HELLFIRE", {0, 0.5f});
        EXPECT_EQ(near.StatusHellFire, HELLFIRE_STATUS::AVAILABLE);
        EXPECT_EQ(edge.StatusHellFire, HELLFIRE_STATUS::RELOADING);
    }
}

TEST(Strikes, ATowerStrikeThatBothUpgradesAndRechargesTakesNoTowerBeyondItsLastStage) {
    // Such a stage could not be loaded from the wave's save.
    StrikeRange range("STRIKE_TOWER_HELLFIRE.SetUpgrade=1");
    Tower& top = range.build("TOWER_LAZER", {0, 3}, 1);
    top.MaximumUpgradeStage = 1;
    Tower& low = range.build("TOWER_LAZER", {0, -2}, 1);
    range.give("STRIKE_TOWER_HELLFIRE");
    ASSERT_EQ(top.StatusHellFire, HELLFIRE_STATUS::RELOADING);

    range.launch("STRIKE_TOWER_HELLFIRE", {0, 0.5f});
    EXPECT_EQ(top.status, UnitStatus::Working);
    EXPECT_EQ(top.UpgradeStage, 1);
    EXPECT_EQ(top.StatusHellFire, HELLFIRE_STATUS::AVAILABLE);
    EXPECT_TRUE(range.waitUntil([&] { return low.UpgradeStage == 2 && low.status == UnitStatus::Working; }));
}

TEST(Strikes, ATowerStrikeWithNoTowerInItsCircleIsRefusedAndStaysHeld) {
    StrikeRange range;
    range.give("STRIKE_TOWER_UPGRADE");
    range.launch("STRIKE_TOWER_UPGRADE", mark);
    EXPECT_TRUE(isHeld(range, "STRIKE_TOWER_UPGRADE"));
    EXPECT_TRUE(isEnabled(range, "STRIKE_TOWER_UPGRADE"));
}

TEST(Strikes, AStrikeReleasedOverBuildableGroundOrAPanelIsRefusedAndStaysHeld) {
    StrikeRange range;
    range.give("STRIKE_BOMBER");
    const UnitEnemy& enemy = range.dummy({0, 4});
    range.launch("STRIKE_BOMBER", {0, 4});
    EXPECT_TRUE(isHeld(range, "STRIKE_BOMBER"));
    EXPECT_TRUE(isEnabled(range, "STRIKE_BOMBER"));
    EXPECT_EQ(damageOf(enemy), 0);

    range.press(range.centreOf("Panel_Strike/STRIKE_BOMBER"));
    range.moveTo(range.centreOf("Panel_Strike/STRIKE_MINE"));
    range.release();
    range.wait(8);
    EXPECT_TRUE(isHeld(range, "STRIKE_BOMBER"));

    range.launch("STRIKE_BOMBER", mark);
    EXPECT_FALSE(isHeld(range, "STRIKE_BOMBER"));
    EXPECT_FALSE(isEnabled(range, "STRIKE_BOMBER"));
    EXPECT_EQ(range.textOf("Panel_Strike/STRIKE_BOMBER/Stock"), "");
    EXPECT_FALSE(range.object("Panel_Strike/STRIKE_BOMBER").get<ButtonSendMessage>().Target);
}

TEST(Strikes, AStrikeIsLaunchedOnceAlsoWhenItsButtonIsEnabledAgainDuringTheAim) {
    StrikeRange range({}, {.prepare = [](DataManager& data) { data.UserData.GameLog = true; }});
    StrikeBase& first = range.give("STRIKE_BOMBER");
    range.press(range.centreOf("Panel_Strike/STRIKE_BOMBER"));
    range.moveTo(range.onScreen(mark));
    range.give("STRIKE_BOMBER");  // bought in the middle of the aim
    ASSERT_TRUE(isEnabled(range, "STRIKE_BOMBER"));
    first.ButtonClick_Down();  // what a second finger on the button does
    range.release();
    range.wait(8);

    ASSERT_EQ(range.stock("STRIKE_BOMBER").size(), 1);
    EXPECT_NE(range.stock("STRIKE_BOMBER").front().get(), &first);
    // A second entry would launch the other strike in a replay.
    EXPECT_EQ(
        std::ranges::count_if(range.level().GameLogList,
                              [](const std::string& line) { return line.find("\"airstrike\"") != std::string::npos; }),
        1);
    EXPECT_EQ(range.textOf("Panel_Strike/STRIKE_BOMBER/Stock"), "1");
}

TEST(Strikes, TheButtonShowsTheStockAndTheChargeOfTheFirstStrikeHeld) {
    StrikeRange range;
    range.give("STRIKE_MINE");
    range.wait(0.5f);
    range.give("STRIKE_MINE");
    range.give("STRIKE_MINE");
    EXPECT_EQ(range.textOf("Panel_Strike/STRIKE_MINE/Stock"), "3");
    EXPECT_NEAR(chargeShown(range), 50, 4);
    // Level 1 takes 2.35 s: a tenth into it reads 110%.
    range.wait(0.5f + 0.235f);
    EXPECT_NEAR(chargeShown(range), 110, 4);
    EXPECT_EQ(range.stock("STRIKE_MINE")[1]->UpgradeLevel, 0);

    range.launch("STRIKE_MINE", mark);
    EXPECT_EQ(range.textOf("Panel_Strike/STRIKE_MINE/Stock"), "2");
}

TEST(Strikes, ChargeAndRestockStandStillBeforeTheFirstWaveAndWhileTheGameDoesNot) {
    StrikeRange range("STRIKE_MINE.Reload=90");
    range.level().isFirstWave = true;
    range.wait(1);
    EXPECT_EQ(range.textOf("Panel_Strike/STRIKE_MINE/Charge"), "01:30");
    EXPECT_EQ(restockLeft("STRIKE_MINE"), 90);
    range.level().isFirstWave = false;
    range.wait(30.5f);
    EXPECT_NEAR(restockLeft("STRIKE_MINE"), 59.5f, 0.03f);

    for (const auto& [open, close] : {std::pair{"Button_Pause", "Button_Pause"},
                                      {"Button_Options", "Button_Resume"},
                                      {"Button_Shop", "Button_CloseShop"}}) {
        SCOPED_TRACE(open);
        const float before = restockLeft("STRIKE_MINE");
        range.click(open);
        range.wait(5);
        EXPECT_NEAR(restockLeft("STRIKE_MINE"), before, GameTime::fixedStep * 1.01f);  // the step of the click
        range.click(close);
        range.wait(0.1f);
        ASSERT_TRUE(Managers::isGameWork_cached);
    }

    // A strike comes when less than a second is left, and the next countdown begins only once it has gone.
    range.wait(59.1f);
    ASSERT_TRUE(isHeld(range, "STRIKE_MINE"));
    range.wait(100);
    EXPECT_EQ(range.stock("STRIKE_MINE").size(), 1);
    range.aim("STRIKE_MINE", mark);
    range.wait(1);
    EXPECT_NEAR(restockLeft("STRIKE_MINE"), 89, 0.05f);
    EXPECT_EQ(range.textOf("Panel_Strike/STRIKE_MINE/Charge"), "01:29");
}

TEST(Strikes, ABoughtChargeTimeUpgradeAppliesOnceToEachLevel) {
    StrikeRange range;
    auto& upgrade = range.data().Dictionary_UpgradeTower["STRIKE_MINE"].Dictionary_UpgradeData["UPGRADE_1"];
    upgrade.Dictionary_Data = {{"FireReload", {0.5f, "multiply"}}};
    range.data().Dictionary_UpgradeStatus["STRIKE_MINE"]["UPGRADE_1"] = "open";
    const StrikeBase& strike = range.give("STRIKE_MINE");
    EXPECT_FLOAT_EQ(strike.FireReloadTimeTotal, 0.5f);
    const float start = gameTime().now();
    range.charge("STRIKE_MINE", 1);
    EXPECT_NEAR(gameTime().now() - start, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(strike.FireReloadTimeTotal, 0.5f * 2.35f);
}

TEST(Strikes, APausedFlightGoesOnWhenTheGameDoes) {
    StrikeRange range;
    range.give("STRIKE_BOMBER");
    const UnitEnemy& enemy = range.dummy(mark);
    range.aim("STRIKE_BOMBER", mark);
    range.wait(0.3f);
    range.click("Button_Pause");
    range.wait(10);
    EXPECT_EQ(damageOf(enemy), 0);
    range.click("Button_Pause");
    EXPECT_TRUE(range.waitUntil([&] { return damageOf(enemy) > 0; }, 8));
}

TEST(Strikes, AMineBlastsOnceHoweverManyStepsAFrameHolds) {
    StrikeRange range;
    range.give("STRIKE_MINE");
    range.launch("STRIKE_MINE", mark);
    range.frameSeconds = 0.2f;  // ten fixed steps
    const UnitEnemy& enemy = range.dummy(mark);
    range.wait(4);
    EXPECT_EQ(damageOf(enemy), 100);
}

TEST(Strikes, AFireBallSharesEquallyAmongTargetsOnTheEdgeOfItsReach) {
    // At the edge the weights are all 0.
    StrikeRange range("STRIKE_FIREBALL.LightningPower=10 STRIKE_FIREBALL.LightningLifeTime=0.5");
    range.give("STRIKE_FIREBALL");
    const UnitEnemy& left = range.dummy({-5, 0});
    const UnitEnemy& right = range.dummy({5, 0});
    range.launch("STRIKE_FIREBALL", mark);
    EXPECT_GT(damageOf(left), 0);
    EXPECT_FLOAT_EQ(damageOf(left), damageOf(right));
    EXPECT_FLOAT_EQ(damageOf(left), std::round(damageOf(left) / 5) * 5);
}

TEST(Strikes, AircraftThatCannotMoveOrDropsBelowAStepStillEndTheirStrike) {
    for (const char* changes : {"STRIKE_NAPALM.Velosity=0", "STRIKE_BOMBER.DistancePercentToTarget=0.0001",
                                "STRIKE_NUCLEAR.DistancePercentToTarget=0.0001"}) {
        SCOPED_TRACE(changes);
        StrikeRange range(changes);
        for (const char* strike : {"STRIKE_NAPALM", "STRIKE_BOMBER", "STRIKE_NUCLEAR"}) {
            StrikeBase& held = range.give(strike);
            const Ref<StrikeBase> strikeRef(&held);
            range.aim(strike, {1, 0});
            EXPECT_TRUE(range.waitUntil([&] { return !strikeRef; }, 60)) << strike;
        }
    }
}

TEST(Strikes, AKilledEnemyMayDropAPickupThatTheTouchOfThePointerOrTimeCollects) {
    StrikeRange range;
    for (const float x : {-10.0f, 10.0f}) {
        UnitEnemy& carrier = range.dummy({x, 0}, {.health = 1});
        carrier.StrikeBonusName = "STRIKE_MINE";
    }
    range.killAll();
    range.frame();
    EXPECT_EQ(Managers::engineStrike->WeaponBonusCount, 2);
    EXPECT_EQ(pickupsLying(), 2);
    EXPECT_FALSE(isHeld(range, "STRIKE_MINE"));

    range.moveTo(range.onScreen({-10, 0}));
    range.frame();
    EXPECT_EQ(range.stock("STRIKE_MINE").size(), 1);
    EXPECT_EQ(pickupsLying(), 1);

    range.click("Button_Pause");
    range.wait(10);
    EXPECT_EQ(range.stock("STRIKE_MINE").size(), 1);
    range.click("Button_Pause");
    range.wait(6);
    EXPECT_EQ(range.stock("STRIKE_MINE").size(), 1);
    range.wait(1.1f);
    EXPECT_EQ(range.stock("STRIKE_MINE").size(), 2);
    range.frame();
    EXPECT_EQ(pickupsLying(), 0);
}

TEST(Strikes, AnInstantStrikeActsAtOnceAndIsNeverHeld) {
    StrikeRange range;
    const int lives = range.level().GetHealth();
    const int money = range.level().GetMoney();
    const int coins = range.data().GetCoins();
    range.data().ModifyUserData = false;
    for (const char* strike : {"STRIKE_PLAYER_HEALTH", "STRIKE_PLAYER_MONEY", "STRIKE_PLAYER_COINS"})
        range.give(strike);
    EXPECT_EQ(range.level().GetHealth(), lives + 5);
    EXPECT_EQ(range.level().GetMoney(), money + 100);
    EXPECT_EQ(range.data().GetCoins(), coins + 7);
    EXPECT_TRUE(range.data().ModifyUserData);
}

}  // namespace
}  // namespace ember
