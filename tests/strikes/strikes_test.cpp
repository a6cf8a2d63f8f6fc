/*
 * Plays strikes from the stock to the impact and checks their damage, charge, restock, course and
 * the cases in which they are refused. A typical test gives itself a strike, aims it, lets time
 * pass and then reads the enemy's damage, the stock or the button's texts. A launched strike
 * destroys itself when it is done, so tests that watch one hold a Ref and ask it before they touch
 * the strike again. Where the strike draws at random, the checks allow for the largest draw or
 * widen the blast until the draw hardly matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/widgets/button_data.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "level/enemies/unit_enemy.h"
#include "strikes/button_send_message.h"
#include "strikes/engine_strike.h"
#include "strikes/kinds/air_strike.h"
#include "strikes/kinds/air_strike_napalm.h"
#include "strikes/strike_bonus_click.h"
#include "strikes/strike_manager.h"
#include "strikes/strike_range.h"
#include "towers/tower.h"
#include "towers/tower_range.h"
#include "towers/weapons/w_bomber_mine.h"
#include "towers/weapons/w_lightning_fire_ball.h"

namespace ember {
namespace {

// On the road at y = 0, where a strike may be let go without being refused.
constexpr Vec2 mark{0, 0};

// A strike leaves the stock when it flies and stays there when it is refused, so after an aim this
// tells the two apart.
bool isHeld(const StrikeRange& range, const std::string& name) {
    return !range.stock(name).empty();
}

// Goes through all the objects of the world and leaves out those that are switched off, be it
// themselves or through a parent.
std::size_t pickupsLying() {
    return std::ranges::count_if(world().objects(), [](const auto& object) {
        return object->isActiveInHierarchy() && object->template find<StrikeBonusClick>();
    });
}

bool isEnabled(const StrikeRange& range, const std::string& name) {
    return range.object("Panel_Strike/" + name).get<Button>().isInteractable();
}

// The same label shows the countdown to the restock while no strike is held. Such a text is turned
// away, because stoi would read "01:30" as a charge of 1.
int chargeShown(const StrikeRange& range) {
    const std::string text = range.textOf("Panel_Strike/STRIKE_MINE/Charge");
    if (!text.ends_with('%')) throw std::runtime_error("no charge in " + text);
    return std::stoi(text);
}

// The seconds with their fractions, where the label shows whole ones.
float restockLeft(const std::string& name) {
    return lookUp(Managers::engineStrike->Dictionary_StrikeManagerList, name)->ReloadTimeLeft;
}

/// What a weapon was given as it was released.
struct Release {
    Vec2 at;
    // Where the weapon is sent, with its scatter already in it, and not where it was released.
    Vec2 landing;
    // The sideways direction of its weaving; the bomber's bombs get theirs in opposite pairs.
    Vec2 weave;
    // Counts from 1 in the order of release.
    int number;
};

/// The way of a strike's aircraft, a place each step, and what it released, in order.
struct Flight {
    std::vector<Vec2> course;
    std::vector<Release> weapons;
};

/// Runs a strike that has just been aimed until it has gone.
template <class Kind>
Flight follow(StrikeRange& range, Kind& strike) {
    const Ref<Kind> alive(&strike);
    Flight flight;
    // A weapon stays in the world for many steps; this list makes sure that it is recorded once,
    // in the step in which it first shows.
    std::vector<Ref<Weapon>> seen;
    // The Ref is asked before the strike is used again, since the frame at the end of the round
    // may have destroyed it. The limit of 1000 steps ends the loop for a strike that never does.
    for (int step = 0; alive && step < 1000; ++step) {
        // Noted before the frame runs, so the first entry is where the aircraft stood when the
        // strike had just been aimed.
        flight.course.push_back(strike.aircraft->VirtualPosition);
        for (const auto& object : world().objects()) {
            Weapon* weapon = object->template find<Weapon>();
            if (!weapon || std::ranges::any_of(seen, [&](const Ref<Weapon>& old) { return old.get() == weapon; }))
                continue;
            seen.emplace_back(weapon);
            flight.weapons.push_back(
                {weapon->VirtualPosition, weapon->TargetPoint, weapon->offsetMissleVector, weapon->numberMissle});
        }
        range.frame();
    }
    return flight;
}

/// The distance of a point from the line through `origin` along `direction`, a unit vector.
float offLine(Vec2 point, Vec2 origin, Vec2 direction) {
    // The cross product of the gap with a direction of length 1 is the distance: for the point (3,
    // 4), the origin (0, 0) and the direction (1, 0) it is |3 * 0 - 4 * 1| = 4. A longer direction
    // would scale the result.
    const Vec2 gap = point - origin;
    return std::abs(gap.x * direction.y - gap.y * direction.x);
}

// Returns the first ball found, which is enough for a test that drops a single one. It throws
// while none has been dropped yet, so a frame has to run after the aim.
WLightningFireBall& fireBall() {
    for (const auto& object : world().objects())
        if (auto* ball = object->find<WLightningFireBall>()) return *ball;
    throw std::runtime_error("no fire-ball");
}

TEST(Strikes, EachDamagingKindHitsWhatIsOnTheMarkHarderAtChargeTwo) {
    // At charge 2 the bombers and the missile drop three weapons of three times the power; the others, which begin
    // to gain at 200%, two of twice the power. A wide blast loses little to the scatter of the bombs.
    const struct {
        const char* strike;
        // Widens the blast, so that a bomb off the mark still hits almost whole. The napalm's
        // second patch falls further along the track: at 30 a second an interval of 0.02 s puts it
        // 0.6 away, where the table's 0.1 s would make it 3.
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
            // The largest sum is 3 * 3000 = 9000, so with a health of 100000 the dummy lives
            // through it and the damage is not cut short by its death.
            const UnitEnemy& enemy = range.dummy(mark, {.health = 100000});
            // The napalm's aircraft flies the way that the drag ends.
            range.launch(strike, strike == std::string_view("STRIKE_NAPALM") ? Vec2{1, 0} : mark);
            const float expected = level == 0 ? atZero : atTwo;
            // The 3% cover what a hit loses when it lands beside the mark: for three bombs of 300
            // that is 27 out of 900.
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
    // Stops at the hit itself and not after a fixed time, so that the slowing is read while the
    // table's factor of 0.5 and its 4 s are still nearly whole.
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
        // The aim is at x = 1, so this car stands 5.25 from it: outside the table's radius of 5,
        // but inside the wider circle of charge 2.
        UnitEnemy& edge = range.spawn("Car", 6.25f);  // beyond 5 but within 5.5
        // Both are stopped, because a car that drove on would change its distance before the hole
        // opens.
        near.MaxVelosity = edge.MaxVelosity = 0;
        range.aim("STRIKE_BLACK_HOLE", {1, 0});
        range.wait(1);
        EXPECT_EQ(near.status, UnitStatus::Disable);
        EXPECT_EQ(edge.status, level == 0 ? UnitStatus::Working : UnitStatus::Disable);
        // By now 4 s have gone since the aim, well past the 2 s that the table keeps an enemy
        // away.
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
        // The centre lies 4.2 less the tower's own radius from the aim at (0, 0.5), so its far rim
        // is at 4.2. That is outside the circle of 4, though it would be inside the 4.4 of charge
        // 2.
        Tower& edge = range.build("TOWER_LAZER", {0, 0.5f - (4.2f - near.baseRadius())}, 1);
        range.give("STRIKE_TOWER_UPGRADE");
        range.give("STRIKE_TOWER_HELLFIRE");
        range.charge("STRIKE_TOWER_UPGRADE", level);
        range.charge("STRIKE_TOWER_HELLFIRE", level);

        range.launch("STRIKE_TOWER_UPGRADE", {0, 0.5f});
        // The upgrade takes time, and the next strike passes over a tower that is still busy with
        // one.
        ASSERT_TRUE(range.waitUntil([&] { return near.UpgradeStage == 2 && near.status == UnitStatus::Working; }));
        // Leaves time for a wrongly started upgrade of the other tower to finish and show.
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
    // Puts this tower at its last stage already, while the other one may still rise.
    top.MaximumUpgradeStage = 1;
    Tower& low = range.build("TOWER_LAZER", {0, -2}, 1);
    range.give("STRIKE_TOWER_HELLFIRE");
    ASSERT_EQ(top.StatusHellFire, HELLFIRE_STATUS::RELOADING);

    range.launch("STRIKE_TOWER_HELLFIRE", {0, 0.5f});
    EXPECT_EQ(top.status, UnitStatus::Working);
    EXPECT_EQ(top.UpgradeStage, 1);
    // The strike does for this tower the half that it can: it recharges the hellfire and leaves
    // the stage alone.
    EXPECT_EQ(top.StatusHellFire, HELLFIRE_STATUS::AVAILABLE);
    EXPECT_TRUE(range.waitUntil([&] { return low.UpgradeStage == 2 && low.status == UnitStatus::Working; }));
}

TEST(Strikes, ATowerStrikePassesOverATowerThatIsBusyOrThatItCannotHelp) {
    // The tower stands alone in the circle, so that a strike that passes over it is refused and stays held.
    using Make = std::function<void(StrikeRange&, Tower&)>;
    // Each of these brings a freshly built tower into the state that its row of the table is
    // about.
    const Make asBuilt = [](StrikeRange&, Tower&) {};
    const Make atItsLastStage = [](StrikeRange&, Tower& tower) { tower.MaximumUpgradeStage = tower.UpgradeStage; };
    // Only starts the upgrade: the strike is given and aimed right after, while the tower is still
    // at it.
    const Make upgrading = [](StrikeRange&, Tower& tower) { tower.SetUpgradeTower(); };
    // ASSERT_TRUE returns from this lambda alone, which therefore has to return nothing; the test
    // that called it goes on.
    const Make ready = [](StrikeRange& range, Tower& tower) {
        tower.EnableHellFire();
        ASSERT_TRUE(range.waitUntil([&] { return tower.StatusHellFire == HELLFIRE_STATUS::AVAILABLE; }, 0.1f));
    };
    // The hellfire can be lit only once it is ready, so the tower is taken through that state
    // first.
    const Make burning = [ready](StrikeRange& range, Tower& tower) {
        ready(range, tower);
        tower.TowerHellFire();
        ASSERT_TRUE(range.waitUntil([&] { return tower.StatusHellFire == HELLFIRE_STATUS::FIRE; }, 0.1f));
    };
    const struct {
        const char* strike;
        // It matters to the hellfire strike: a tower as built is taken at stage 1 and passed over
        // at stage 0.
        int stage;
        Make make;
        bool isTaken;
    } cases[]{
        {"STRIKE_TOWER_UPGRADE", 1, asBuilt, true},    {"STRIKE_TOWER_UPGRADE", 1, atItsLastStage, false},
        {"STRIKE_TOWER_UPGRADE", 0, upgrading, false}, {"STRIKE_TOWER_UPGRADE", 1, ready, false},
        {"STRIKE_TOWER_UPGRADE", 1, burning, false},   {"STRIKE_TOWER_HELLFIRE", 1, asBuilt, true},
        {"STRIKE_TOWER_HELLFIRE", 0, asBuilt, false},  {"STRIKE_TOWER_HELLFIRE", 1, upgrading, false},
        {"STRIKE_TOWER_HELLFIRE", 1, ready, false},    {"STRIKE_TOWER_HELLFIRE", 1, burning, false},
    };
    for (int row = 0; const auto& [strike, stage, make, isTaken] : cases) {
        SCOPED_TRACE(row++);
        StrikeRange range;
        Tower& tower = range.build("TOWER_LAZER", {0, 0.5f}, stage);
        make(range, tower);
        range.give(strike);
        // Taken or refused is settled as the button is let go, so there is no need to wait for the
        // strike to act.
        range.aim(strike, {0, 0.5f});
        EXPECT_EQ(isHeld(range, strike), !isTaken);
    }
}

TEST(Strikes, AStageThatTheUpgradeStrikeGaveSellsForSevenTenthsOfItsWorthAsABoughtOneDoes) {
    // A laser of "Price" 40, upgraded once for 40: after the free stage it is worth 160, and sells for more than it
    // cost.
    StrikeRange range({}, firingRange());
    EngineTower& towers = *Managers::engineTower;
    Tower& laser = range.build("TOWER_LAZER", {0, 3});
    // Exactly the price of one upgrade, so that the money stands at 0 and whatever the strike
    // might charge or the sale brings shows by itself.
    range.level().SetMoney(40);
    // The engine upgrades and sells whichever tower is selected, so it is set here in place of a
    // click on the map.
    towers.selectedTower = laser;
    towers.ButtonClick_Upgrade();
    ASSERT_EQ(range.level().GetMoney(), 0);
    ASSERT_TRUE(range.waitUntil([&] { return laser.UpgradeStage == 1 && laser.status == UnitStatus::Working; }));

    range.give("STRIKE_TOWER_UPGRADE");
    range.launch("STRIKE_TOWER_UPGRADE", {0, 3});
    ASSERT_TRUE(range.waitUntil([&] { return laser.UpgradeStage == 2 && laser.status == UnitStatus::Working; }));
    EXPECT_EQ(range.level().GetMoney(), 0) << "the strike's stage is free";
    towers.selectedTower = laser;
    towers.ButtonClick_Sale();
    // The tower counts 40, its first stage 40 and the free second one 80. Seven tenths of those
    // 160 are 112, against the 80 that were paid.
    EXPECT_EQ(range.level().GetMoney(), 112);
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
    // At y = 4 the ground is more than 2 from the road and can be built on, so the strike must not
    // go there.
    const UnitEnemy& enemy = range.dummy({0, 4});
    range.launch("STRIKE_BOMBER", {0, 4});
    EXPECT_TRUE(isHeld(range, "STRIKE_BOMBER"));
    EXPECT_TRUE(isEnabled(range, "STRIKE_BOMBER"));
    EXPECT_EQ(damageOf(enemy), 0);

    // Now the drag ends on the button of another kind, which is part of a panel and not of the
    // map.
    range.press(range.centreOf("Panel_Strike/STRIKE_BOMBER"));
    range.moveTo(range.centreOf("Panel_Strike/STRIKE_MINE"));
    range.release();
    range.wait(8);
    EXPECT_TRUE(isHeld(range, "STRIKE_BOMBER"));

    range.launch("STRIKE_BOMBER", mark);
    EXPECT_FALSE(isHeld(range, "STRIKE_BOMBER"));
    EXPECT_FALSE(isEnabled(range, "STRIKE_BOMBER"));
    // An empty stock shows no text at all, not a 0.
    EXPECT_EQ(range.textOf("Panel_Strike/STRIKE_BOMBER/Stock"), "");
    // The button no longer points at the strike that has gone; a further press must not reach it.
    EXPECT_FALSE(range.object("Panel_Strike/STRIKE_BOMBER").get<ButtonSendMessage>().Target);
}

TEST(Strikes, AStrikeIsLaunchedOnceAlsoWhenItsButtonIsEnabledAgainDuringTheAim) {
    // With the game log switched on, each launch leaves a line in GameLogList, which is counted
    // below.
    StrikeRange range({}, {.prepare = [](DataManager& data) { data.UserData.GameLog = true; }});
    StrikeBase& first = range.give("STRIKE_BOMBER");
    range.press(range.centreOf("Panel_Strike/STRIKE_BOMBER"));
    range.moveTo(range.onScreen(mark));
    range.give("STRIKE_BOMBER");  // bought in the middle of the aim
    ASSERT_TRUE(isEnabled(range, "STRIKE_BOMBER"));
    // The first strike is already being aimed. A second press must not start another aim, which
    // would launch it twice when the button is let go.
    first.ButtonClick_Down();  // what a second finger on the button does
    range.release();
    range.wait(8);

    // Two were given and one flew: the one left has to be the second, not the one that was aimed.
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
    // Half a second into a first level that takes 1 s. The margin of 4 allows for the frames that
    // give() ran.
    EXPECT_NEAR(chargeShown(range), 50, 4);
    // Level 1 takes 2.35 s: a tenth into it reads 110%.
    range.wait(0.5f + 0.235f);
    EXPECT_NEAR(chargeShown(range), 110, 4);
    // The second strike has had little more than 0.7 s, short of its first level: the label
    // follows the strike held longest, and each charges on its own.
    EXPECT_EQ(range.stock("STRIKE_MINE")[1]->UpgradeLevel, 0);

    range.launch("STRIKE_MINE", mark);
    EXPECT_EQ(range.textOf("Panel_Strike/STRIKE_MINE/Stock"), "2");
}

TEST(Strikes, ChargeAndRestockStandStillBeforeTheFirstWaveAndWhileTheGameDoesNot) {
    // A reload of 90 s instead of the table's 30, so that the countdown has minutes to show and
    // outlasts the three stops below.
    StrikeRange range("STRIKE_MINE.Reload=90");
    range.level().isFirstWave = true;
    range.wait(1);
    EXPECT_EQ(range.textOf("Panel_Strike/STRIKE_MINE/Charge"), "01:30");
    // Compared without a margin: before the first wave the countdown must not have moved by a
    // single step.
    EXPECT_EQ(restockLeft("STRIKE_MINE"), 90);
    range.level().isFirstWave = false;
    range.wait(30.5f);
    // 90 less the 30.5 s that the level has now been running.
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
        // A little time passes between two stops, so that each begins from a running game.
        range.wait(0.1f);
        ASSERT_TRUE(Managers::isGameWork_cached);
    }

    // A strike comes when less than a second is left, and the next countdown begins only once it has gone.
    range.wait(59.1f);
    // About 59.2 s were left after the three short runs, so some tenths of a second remain now:
    // the strike comes before the countdown reads 0.
    ASSERT_TRUE(isHeld(range, "STRIKE_MINE"));
    range.wait(100);
    // The 100 s are longer than a whole reload, so a countdown that ran on behind a held strike
    // would have brought a second one.
    EXPECT_EQ(range.stock("STRIKE_MINE").size(), 1);
    range.aim("STRIKE_MINE", mark);
    range.wait(1);
    // The countdown began anew from 90 as the strike left, and 1 s has gone since.
    EXPECT_NEAR(restockLeft("STRIKE_MINE"), 89, 0.05f);
    EXPECT_EQ(range.textOf("Panel_Strike/STRIKE_MINE/Charge"), "01:29");
}

TEST(Strikes, ARestockThatStandsAtItsEndWaitsForTheStockToEmptyAndStartsAgain) {
    StrikeRange range("STRIKE_MINE.Reload=90");
    range.level().isFirstWave = true;
    range.wait(1);
    // As a level loaded from a wave saved in the step that launched the strike that the restock had made.
    lookUp(Managers::engineStrike->Dictionary_StrikeManagerList, "STRIKE_MINE")->ReloadTimeLeft = 0;
    range.level().isFirstWave = false;
    range.wait(1);
    // A countdown found at 0 must not hand out a strike. It begins again at 90, and the second
    // that has passed leaves 89.
    EXPECT_TRUE(range.stock("STRIKE_MINE").empty());
    EXPECT_NEAR(restockLeft("STRIKE_MINE"), 89, 0.05f);
}

TEST(Strikes, ABoughtChargeTimeUpgradeAppliesOnceToEachLevel) {
    StrikeRange range;
    auto& upgrade = range.data().Dictionary_UpgradeTower["STRIKE_MINE"].Dictionary_UpgradeData["UPGRADE_1"];
    // Halves the charge time. It is entered and opened before the strike is given, so that the new
    // strike finds it.
    upgrade.Dictionary_Data = {{"FireReload", {0.5f, "multiply"}}};
    range.data().Dictionary_UpgradeStatus["STRIKE_MINE"]["UPGRADE_1"] = "open";
    const StrikeBase& strike = range.give("STRIKE_MINE");
    EXPECT_FLOAT_EQ(strike.FireReloadTimeTotal, 0.5f);
    const float start = gameTime().now();
    range.charge("STRIKE_MINE", 1);
    EXPECT_NEAR(gameTime().now() - start, 0.5f, 0.05f);
    // The next level's 2.35 s, halved once, are 1.175 s. If the upgrade were applied again at each
    // level, this would read 0.5875.
    EXPECT_FLOAT_EQ(strike.FireReloadTimeTotal, 0.5f * 2.35f);
}

TEST(Strikes, APausedFlightGoesOnWhenTheGameDoes) {
    StrikeRange range;
    range.give("STRIKE_BOMBER");
    const UnitEnemy& enemy = range.dummy(mark);
    range.aim("STRIKE_BOMBER", mark);
    // At 30 a second the aircraft has flown 9 of the 40 or more to the mark, so the pause meets it
    // on its way with the bomb still aboard.
    range.wait(0.3f);
    range.click("Button_Pause");
    // Longer than a whole flight takes, so an aircraft that flew on during the pause would have
    // hit by now.
    range.wait(10);
    EXPECT_EQ(damageOf(enemy), 0);
    range.click("Button_Pause");
    EXPECT_TRUE(range.waitUntil([&] { return damageOf(enemy) > 0; }, 8));
}

TEST(Strikes, AStrikeLetGoWhileTheGameStandsStillStaysInTheStockUntilItFlies) {
    StrikeRange range;
    range.give("STRIKE_BOMBER");
    range.press(range.centreOf("Panel_Strike/STRIKE_BOMBER"));
    range.moveTo(range.onScreen(mark));
    range.frame();
    range.level().isPause = true;
    // The answer is cached, so it is asked for again after the flag has been changed by hand; code
    // that reads isGameWork_cached would otherwise still see a running game.
    Managers::isGameWork();
    range.release();
    range.wait(1);
    // The aim is over, but the strike has not flown yet. If it left the stock at this point, it
    // would be neither held nor in the air while the game stands.
    EXPECT_EQ(range.stock("STRIKE_BOMBER").size(), 1);
    range.level().isPause = false;
    Managers::isGameWork();
    range.wait(0.1f);
    EXPECT_EQ(range.stock("STRIKE_BOMBER").size(), 0);
}

TEST(Strikes, AMineBlastsOnceHoweverManyStepsAFrameHolds) {
    StrikeRange range;
    range.give("STRIKE_MINE");
    range.launch("STRIKE_MINE", mark);
    // A fixed step is 0.02 s. The frames are made long only after the launch, so the aim itself
    // went at the usual rate.
    range.frameSeconds = 0.2f;  // ten fixed steps
    // The mine is already lying there; the enemy is put on top of it, so that it is met within a
    // single long frame.
    const UnitEnemy& enemy = range.dummy(mark);
    range.wait(4);
    // Exactly the Power of one blast. A mine that went off again in the later steps of the same
    // frame would give a multiple of it.
    EXPECT_EQ(damageOf(enemy), 100);
}

TEST(Strikes, AFireBallSharesEquallyAmongTargetsOnTheEdgeOfItsReach) {
    // At the edge the weights are all 0.
    StrikeRange range("STRIKE_FIREBALL.LightningPower=10 STRIKE_FIREBALL.LightningLifeTime=0.5");
    range.give("STRIKE_FIREBALL");
    // Both stand 5 from the mark, which is just the radius of the ball. Shares taken by weight
    // would come to 0 divided by 0 here.
    const UnitEnemy& left = range.dummy({-5, 0});
    const UnitEnemy& right = range.dummy({5, 0});
    range.launch("STRIKE_FIREBALL", mark);
    EXPECT_GT(damageOf(left), 0);
    EXPECT_FLOAT_EQ(damageOf(left), damageOf(right));
    // A strike of 10 shared by two gives each 5, so the damage must be a whole multiple of 5; the
    // rounding shows that no uneven share slipped in.
    EXPECT_FLOAT_EQ(damageOf(left), std::round(damageOf(left) / 5) * 5);
}

TEST(Strikes, AircraftThatCannotMoveOrDropsBelowAStepStillEndTheirStrike) {
    for (const char* changes : {"STRIKE_NAPALM.Velosity=0", "STRIKE_BOMBER.DistancePercentToTarget=0.0001",
                                "STRIKE_NUCLEAR.DistancePercentToTarget=0.0001"}) {
        SCOPED_TRACE(changes);
        StrikeRange range(changes);
        // The two kinds that the change leaves alone fly as well, in the same battle, and must end
        // too.
        for (const char* strike : {"STRIKE_NAPALM", "STRIKE_BOMBER", "STRIKE_NUCLEAR"}) {
            StrikeBase& held = range.give(strike);
            const Ref<StrikeBase> strikeRef(&held);
            range.aim(strike, {1, 0});
            // The Ref turns false when the strike is destroyed. One that waited for a drop point
            // that it steps over, or could never reach, would still be there after 60 s.
            EXPECT_TRUE(range.waitUntil([&] { return !strikeRef; }, 60)) << strike;
        }
    }
}

TEST(Strikes, AKilledEnemyMayDropAPickupThatTheTouchOfThePointerOrTimeCollects) {
    StrikeRange range;
    for (const float x : {-10.0f, 10.0f}) {
        // A health of 1 and a bonus of its own choosing: the enemy is there only to die and leave
        // a mine behind.
        UnitEnemy& carrier = range.dummy({x, 0}, {.health = 1});
        carrier.StrikeBonusName = "STRIKE_MINE";
    }
    range.killAll();
    range.frame();
    EXPECT_EQ(Managers::engineStrike->WeaponBonusCount, 2);
    EXPECT_EQ(pickupsLying(), 2);
    // A pickup on the ground is not yet a strike in the stock.
    EXPECT_FALSE(isHeld(range, "STRIKE_MINE"));

    // The pointer only passes over it; no button is pressed.
    range.moveTo(range.onScreen({-10, 0}));
    range.frame();
    EXPECT_EQ(range.stock("STRIKE_MINE").size(), 1);
    EXPECT_EQ(pickupsLying(), 1);

    range.click("Button_Pause");
    // Longer than a pickup lies. The pause must stop its time as well, or it would be collected
    // here.
    range.wait(10);
    EXPECT_EQ(range.stock("STRIKE_MINE").size(), 1);
    range.click("Button_Pause");
    range.wait(6);
    EXPECT_EQ(range.stock("STRIKE_MINE").size(), 1);
    // It lies for about 7 s of play: it is still there after 6, and has gone into the stock after
    // 7.1.
    range.wait(1.1f);
    EXPECT_EQ(range.stock("STRIKE_MINE").size(), 2);
    // One more frame for the collected object to leave the world.
    range.frame();
    EXPECT_EQ(pickupsLying(), 0);
}

TEST(Strikes, AnInstantStrikeActsAtOnceAndIsNeverHeld) {
    StrikeRange range;
    const int lives = range.level().GetHealth();
    const int money = range.level().GetMoney();
    const int coins = range.data().GetCoins();
    // Cleared first, so that the mark found at the end was set by these strikes and not by
    // something earlier.
    range.data().ModifyUserData = false;
    for (const char* strike : {"STRIKE_PLAYER_HEALTH", "STRIKE_PLAYER_MONEY", "STRIKE_PLAYER_COINS"})
        range.give(strike);
    EXPECT_EQ(range.level().GetHealth(), lives + 5);
    EXPECT_EQ(range.level().GetMoney(), money + 100);
    EXPECT_EQ(range.data().GetCoins(), coins + 7);
    EXPECT_TRUE(range.data().ModifyUserData);
}

TEST(Strikes, ABomberCrossesTheMapAndDropsOnTheTargetAndOnARingInMirroredPairs) {
    // Four bombs: the first on the mark, the others a quarter of the ring apart, the last quarter left empty.
    constexpr float ring = 10;
    StrikeRange range(fmt::format("STRIKE_BOMBER.MaxBomb=4 STRIKE_BOMBER.DispersionRadiusEnd={}", ring));
    // A cast to a reference throws if the strike is of another class, so a wrong kind stops the
    // test here.
    auto& bomber = dynamic_cast<AirStrike&>(range.give("STRIKE_BOMBER"));
    const Vec2 target{1, 0.5f};
    range.aim("STRIKE_BOMBER", target);
    const Flight flight = follow(range, bomber);

    // It enters on the ellipse of the map's size around the target and leaves a quarter further on the far side.
    const Vec2 entry = flight.course.front() - target;
    const Vec2 exit = flight.course.back() - target;
    // What the aircraft covers in one step: 30 * 0.02 = 0.6.
    const float stride = 30 * GameTime::fixedStep;
    // Divided by the map's size, a point of the ellipse has the length 1. The first place recorded
    // may be a step further in, which on the shorter side of 40 makes 0.6 / 40 = 0.015.
    EXPECT_NEAR(length(entry / range.level().GetMapSize()), 1, stride / 40);
    // The flight ends on the same line beyond the target, a quarter further out than it began,
    // give or take a step.
    EXPECT_LE(distance(exit, -1.25f * entry), stride + 0.01f);

    ASSERT_EQ(flight.weapons.size(), 4);
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        const Release& bomb = flight.weapons[index];
        EXPECT_EQ(bomb.number, index + 1);
        // Released from the aircraft, as it passes within a fifth of its approach of the target.
        EXPECT_LE(offLine(bomb.at, target, normalized(entry)), std::sqrt(2.0f) + 0.01f);
        EXPECT_NEAR(length(bomb.weave), 1, 1e-4f);
        if (index == 0) {
            // The first bomb belongs to no ring: it goes to the target itself with a small
            // scatter.
            EXPECT_LE(std::abs(bomb.landing.x - target.x), 0.15f);
            EXPECT_LE(std::abs(bomb.landing.y - target.y), 0.15f);
        } else {
            // The ring's radius and up to 0.6 more on each axis, and a scatter of 0.3 either way.
            const Vec2 middle = target + (ring + 0.3f) * rotated({1, 0}, static_cast<float>(index - 1) * 90);
            // The bombs after the first lie at 0, 90 and 180 degrees. With a ring of 10 the middle
            // is at 10.3, and half of the extra 0.6 and the scatter of 0.3 make up the margin.
            EXPECT_LE(std::abs(bomb.landing.x - middle.x), 0.6f + 1e-4f);
            EXPECT_LE(std::abs(bomb.landing.y - middle.y), 0.6f + 1e-4f);
        }
    }
    // Bombs one and two weave to opposite sides, and so do three and four.
    EXPECT_EQ(flight.weapons[1].weave, -flight.weapons[0].weave);
    EXPECT_EQ(flight.weapons[3].weave, -flight.weapons[2].weave);
    EXPECT_GT(distance(flight.weapons[2].weave, flight.weapons[0].weave), 0.01f) << "each pair has its own axis";
}

TEST(Strikes, TheNapalmFollowsTheArrowOnAWideMapAndSpreadsItsPatchesAlongX) {
    // The map is 64 by 40: an arrow at 45 degrees must not be bent towards its long side. Along an almost upright
    // arrow x is nearly across the track; along a shallow one it is nearly along it.
    const struct {
        Vec2 from, to;
        float spread;
    } cases[]{
        {{0, -1.9f}, {0.5f, 1.5f}, 2}, {{-6, -1}, {1, 0.5f}, 2}, {{-3, -3}, {0, 0}, 0}, {{3, 1.5f}, {-1, -1.5f}, 0}};
    for (const auto& [from, to, spread] : cases) {
        SCOPED_TRACE(fmt::format("from ({}, {}) to ({}, {})", from.x, from.y, to.x, to.y));
        StrikeRange range(fmt::format("STRIKE_NAPALM.MaxBomb=5 STRIKE_NAPALM.DispersionRadiusEnd={}", spread));
        auto& napalm = dynamic_cast<AirStrikeNapalm&>(range.give("STRIKE_NAPALM"));
        range.press(range.centreOf("Panel_Strike/STRIKE_NAPALM"));
        range.moveTo(range.onScreen(from));
        // The strike flies the way that the drag ends, so the pointer goes to both points in turn
        // instead of straight to the second.
        range.moveTo(range.onScreen(to));
        range.release();
        const Flight flight = follow(range, napalm);

        // A patch lies beside the track by its draw along x: take that off, and it is on the line of the arrow.
        const Vec2 arrow = normalized(to - from);
        const float stride = 30 * GameTime::fixedStep;
        // The aircraft starts on the line through the arrow's tip. A course that was stretched
        // with the map would begin beside it.
        EXPECT_LE(offLine(flight.course.front(), to, arrow), 0.01f);
        ASSERT_EQ(flight.weapons.size(), 5);
        float widest = 0;
        for (int index = 0; index < 5; ++index) {
            SCOPED_TRACE(index);
            const Vec2 gap = flight.weapons[index].at - to;
            // The draw moves a patch along x only, so its y tells how far along the arrow it fell.
            // For the arrow (-0.8, -0.6) the second patch has the gap (-2.4, -1.8): that is 3
            // along and 0 aside. None of the arrows is level, which would make this a division by
            // 0.
            const float along = gap.y / arrow.y;
            const float aside = gap.x - along * arrow.x;
            EXPECT_LE(std::abs(aside), spread + 0.01f);
            // From the target on, one every 0.1 s at 30 a second.
            EXPECT_NEAR(along, 3.0f * static_cast<float>(index), stride + 0.01f);
            widest = std::max(widest, std::abs(aside));
        }
        // The checks above would also pass if the patches were never spread. At a spread of 2 one
        // of the five has to lie at least 0.5 aside; at 0 this holds by itself.
        EXPECT_GE(widest, spread / 4);
    }
}

TEST(Strikes, TheBlackHoleTakesTheForemostFirstAndGivesEachBackWhereItWasTaken) {
    // Listed in an order that is not theirs on the road.
    StrikeRange range("STRIKE_BLACK_HOLE.DamageCountTargets=2 STRIKE_BLACK_HOLE.TimeIntervalInCycle=0.5");
    // Spawned as rear, front, middle, so that neither the order of the list nor its reverse is the
    // order on the road.
    UnitEnemy& rear = range.spawn("Car", -3);
    UnitEnemy& front = range.spawn("Car", 3);
    UnitEnemy& middle = range.spawn("Car", 0);
    range.give("STRIKE_BLACK_HOLE");
    range.aim("STRIKE_BLACK_HOLE", {0, 0});

    std::vector<UnitEnemy*> order;
    std::map<UnitEnemy*, Vec2> takenAt, givenBackAt;
    // 250 steps are 5 s, enough to take two enemies half a second apart and give both back after
    // their 2 s. The loop ends as soon as that is done.
    for (int step = 0; step < 250 && givenBackAt.size() < 2; ++step, range.frame()) {
        for (UnitEnemy* enemy : {&rear, &front, &middle}) {
            const bool isLifted = enemy->status == UnitStatus::Disable;
            // A lifted enemy is switched off as an object too, and switched on again in the same
            // step in which its status returns.
            EXPECT_EQ(isLifted, !enemy->object().isActive());
            if (isLifted && !takenAt.contains(enemy)) {
                order.push_back(enemy);
                // The place in the step in which it was first seen lifted; from then on it must
                // not move until it is given back.
                takenAt[enemy] = enemy->VirtualPosition;
            }
            if (isLifted) {
                EXPECT_EQ(enemy->VirtualPosition, takenAt[enemy]);
            }
            if (!isLifted && takenAt.contains(enemy) && !givenBackAt.contains(enemy))
                givenBackAt[enemy] = enemy->VirtualPosition;
        }
    }
    EXPECT_EQ(order, (std::vector{&front, &middle}));
    // The strike takes two at most, and this one is the third on the road.
    EXPECT_EQ(rear.status, UnitStatus::Working);
    EXPECT_EQ(givenBackAt, takenAt);
    range.frame();
    EXPECT_GT(middle.VirtualPosition.x, takenAt[&middle].x) << "and it drives on";
}

TEST(Strikes, AFireBallStrikesOnceInEachCycleOfItsReload) {
    // A reload of three steps strikes at every fourth.
    for (const auto& [reload, steps] : {std::pair{"0", 1}, {"0.06", 4}, {"0.1", 6}}) {
        SCOPED_TRACE(reload);
        StrikeRange range(
            fmt::format("STRIKE_FIREBALL.LightningFireReload={} STRIKE_FIREBALL.LightningPower=10 "
                        "STRIKE_FIREBALL.LightningLifeTime=5",
                        reload));
        const UnitEnemy& enemy = range.dummy({1, 0});
        range.give("STRIKE_FIREBALL");
        range.aim("STRIKE_FIREBALL", mark);
        std::vector<int> strikes;
        // 60 steps are 1.2 s of the ball's 5, so the blast that ends it does not mix with the
        // strikes that are counted.
        for (int step = 0; step < 60; ++step) {
            const float before = damageOf(enemy);
            range.frame();
            if (damageOf(enemy) > before) strikes.push_back(step);
        }
        // One less than the full number, since the first strike need not fall into the first step:
        // at every fourth step that is at least 14.
        ASSERT_GE(strikes.size(), 60 / steps - 1);
        // The gaps between strikes are compared and not the steps themselves, so it does not
        // matter when the first one came.
        for (std::size_t index = 1; index < strikes.size(); ++index)
            EXPECT_EQ(strikes[index] - strikes[index - 1], steps) << index;
    }
}

TEST(Strikes, AFireBallWandersButStaysOnItsLeash) {
    // Reach 5: it heads nowhere beyond 7.5 from where it was dropped.
    StrikeRange range(
        "STRIKE_FIREBALL.LightningDelayMoving=0 STRIKE_FIREBALL.WeaponVelosity=40 "
        "STRIKE_FIREBALL.LightningLifeTime=30");
    range.give("STRIKE_FIREBALL");
    range.aim("STRIKE_FIREBALL", mark);
    // The ball is dropped in this frame; before it, fireBall() would find none.
    range.frame();
    WLightningFireBall& ball = fireBall();
    const Ref<WLightningFireBall> alive(&ball);
    // Copied, so that it can be used without going back to the ball.
    const Vec2 dropped = ball.startPoint;
    float farthest = 0, farthestLeg = 0;
    // The Ref is asked first, because the ball's status must not be read once it is destroyed. The
    // loop ends as the ball stops working, before its end can count as roaming.
    while (alive && ball.status == UnitStatus::Working) {
        farthest = std::max(farthest, distance(ball.VirtualPosition, dropped));
        // The point that it heads for is watched as well as its place: a ball that turned early
        // could have aimed beyond the leash and never got there.
        farthestLeg = std::max(farthestLeg, distance(ball.TargetPoint, dropped));
        range.frame();
    }
    EXPECT_LE(farthest, 1.5f * 5 + 1e-3f);
    EXPECT_LE(farthestLeg, 1.5f * 5 + 1e-3f);
    // In 30 s at speed 40 it draws many goals, so one of them should lie beyond 7.25. A leash that
    // was too short would pass the two checks above and fail here.
    EXPECT_GT(farthestLeg, 1.45f * 5) << "it roams the whole of its leash";
}

}  // namespace
}  // namespace ember
