/*
 * Drives saved games through whole test battles: a save document is put into the store, a level is
 * started as a continued one, and the level, its managers and its towers are then compared with
 * what the document says. Most tests take one hand-written document and replace a fragment of its
 * text, so a case differs from a document known to load by just that fragment. Rejected documents
 * must leave a new level behind. The last tests go the other way and check what the game itself
 * writes, once after the process that wrote it was killed. Managers, world() and the log watch are
 * reached globally and not through a battle, so the battles run one after another.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <regex>

#include "engine/format/format.h"
#include "engine/render/camera.h"
#include "level/saves/saved_wave.h"
#include "level/saves/wave_keys.h"
#include "level/waves/wave_generator.h"
#include "strikes/engine_shop.h"
#include "strikes/engine_strike.h"
#include "strikes/strike_base.h"
#include "strikes/strike_manager.h"
#include "support/test_battle.h"
#include "towers/engine_tower.h"
#include "towers/kinds/shell_tower.h"
#include "towers/kinds/tornado.h"
#include "towers/tower.h"
#include "towers/weapons/w_bomber_mine.h"

namespace ember {
namespace {

using enum SEARCH_TARGET_PRIMARY;

// Four equal waves. A save of wave 3 thus has one wave left to come, and an nwave of 5 is outside
// the level.
const std::vector fourWaves(4, sending(1));

// The base document for most tests. It deliberately mixes sound values with ones that must be
// tolerated: scores that is not a number, a strike and a tower whose names are unknown, and an
// unknown strike's UpgradeLevel of "many", which shows that unknown entries are skipped before
// their values are looked at. The inner item elements close themselves, so "</item>" occurs once
// and tests can replace it to append elements. Keep each fragment that a test replaces unique in
// here.
constexpr char handWritten[] = R"(<?xml version="1.0" encoding="utf-16"?>
<!-- Written by hand. -->
<item ndate="2024.03.07;" ntime="03:04:05;" level="Level 01" difficulty="hard" ispaneltower="true" cwave="3" nwave="3"
      money="123" health="17" healthspent="3" scores="nonsense" gameplaytime="20" gameplaycounter="1000" time="31.5"
      secondsRemainingToStartWave="2" camera.x="4" camera.y="-2.5" camera.size="12" healthcount="1" moneytotal="400">
  <strike name="STRIKE_OF_ANOTHER_GAME"><item UpgradeLevel="many"/></strike>
  <strike name="STRIKE_NUCLEAR" reloadtimeleft="42">
    <item UpgradeLevel="2" FireReloadTimeLeft="3.5"/>
    <item UpgradeLevel="0" FireReloadTimeLeft="9"/>
  </strike>
  <tower name="TOWER_OF_ANOTHER_GAME"/>
  <tower name="TOWER_MACHINE_GUN" status="Upgrade" UpgradeTimeLeft="1.5" UpgradeStage="2" ReloadHellFireTimeLeft="7"
         damagelog="1E+03" reloadcount="0" typesearchtarget="STRONG" searchtargettypelist="UNIT_ENEMY_SEA"
         position.x="-20" position.y="4.25" angle="90" autohellfire="TRUE"/>
</item>)";

WaveKeys keysOf(int wave) {
    return {TestBattle::levelName, wave};
}

// Sets up a battle that continues at the given wave. An empty document stores nothing, which
// serves both the case of an absent save and the one where a save already lies in the profile. The
// lambda captures by copy because it runs after this function has returned.
BattleSetup continuing(int wave, const std::string& document = {}) {
    return {.waves = fourWaves, .prepare = [=](DataManager& data) {
                if (!document.empty()) data.SaveStoreRecord(keysOf(wave).save, document);
                data.isContinueLoadLevel = true;
                data.WaveNumberLoadLevel = wave;
            }};
}

// The values that tell a new level from a restored one. The hand-written save would give 123
// money, a camera at (4, -2.5), a paused level and one tower, so a document applied in part before
// its rejection would fail at least one of these checks.
void expectNewLevel(TestBattle& game) {
    EXPECT_TRUE(game.level().isFirstWave && !game.level().isPause);
    EXPECT_EQ(game.level().GetMoney(), 80);
    EXPECT_EQ(game.level().CameraMain->object().position(), Vec2(0));
    EXPECT_TRUE(game.isShown("Panel_Down_Towers"));
    EXPECT_TRUE(Managers::engineTower->towers().empty());
}

TEST(SavedWave, AHandWrittenOneLoadsPausedAndPlaysOn) {
    TestBattle game(continuing(3, handWritten));
    EngineLevel& level = game.level();
    EXPECT_TRUE(level.isPause && !level.isFirstWave);
    EXPECT_EQ(game.textOf("Label_Wave"), "Wave 3 / 4");
    EXPECT_EQ(game.textOf("Label_Money"), "$123");
    EXPECT_EQ(game.textOf("Label_Health"), "Lives 17");
    EXPECT_EQ(level.MoneyTotal, 400);
    // A score that cannot be read counts as 0 and does not reject the document, unlike an absent
    // money value, which does.
    EXPECT_EQ(level.scores, 0);
    EXPECT_EQ(level.GamePlayCounter, 1000);
    EXPECT_NEAR(level.GetElapsedGameTime(), 31.5f, 0.1f);
    EXPECT_EQ(Managers::engineShop->HealthCount, 1);

    const auto& stock = lookUp(Managers::engineStrike->Dictionary_StrikeCreatedList, "STRIKE_NUCLEAR");
    ASSERT_EQ(stock.size(), 2);
    EXPECT_EQ(stock.front()->UpgradeLevel, 2);
    EXPECT_EQ(stock.front()->FireReloadTimeLeft, 3.5f);
    EXPECT_EQ(lookUp(Managers::engineStrike->Dictionary_StrikeManagerList, "STRIKE_NUCLEAR")->ReloadTimeLeft, 42);
    EXPECT_EQ(game.textOf("Panel_Strike/STRIKE_NUCLEAR/Stock"), "2");

    // Only the machine gun is there; the tower of an unknown name has been left out without an
    // error.
    ASSERT_EQ(Managers::engineTower->towers().size(), 1);
    const Tower& gun = *Managers::engineTower->towers().front();
    EXPECT_EQ(gun.VirtualPosition, Vec2(-20, 4.25f));
    EXPECT_EQ(gun.typeSearchTarget, SEARCH_TARGET_TYPE::STRONG);
    EXPECT_EQ(gun.SearchTargetTypeList, gun._SearchTargetTypeListDefault) << "the saved list is too short to count";
    EXPECT_TRUE(gun.AutoHellFire);

    // The waits bracket two saved timers, which start to run only now that the pause ends. The
    // upgrade has 1.5 s left: at 1.3 s the stage is still 2, at 1.7 s it is 3. The wave has 2 s
    // left: at 1.7 s no enemy has been created, at 2.2 s there is one.
    game.click("Button_Pause");
    game.wait(1.3f);
    EXPECT_EQ(gun.UpgradeStage, 2);
    game.wait(0.4f);
    EXPECT_EQ(gun.UpgradeStage, 3);
    EXPECT_EQ(level.CreatedUnitEnemyCount, 0);
    game.wait(0.5f);
    EXPECT_EQ(level.CreatedUnitEnemyCount, 1);
    // The saved damage log of 1E+03 is exactly 1000, so a strictly greater value shows that new
    // damage is added to the saved sum. A log begun again at zero would not get there with the one
    // enemy's first hits.
    EXPECT_TRUE(game.waitUntil([&] { return gun.DamageLog() > 1000; }));
    // Loading and playing within the wave leave the stored save byte for byte as it was.
    EXPECT_EQ(game.data().LoadStoreRecord(keysOf(3).save, ""), handWritten);
}

TEST(SavedWave, AnUpgradeAskedForInTheStepOfTheSaveStartsAtTheFirstStepOfTheLoadedLevel) {
    TestBattle game(continuing(3, replaceAll(handWritten, R"(UpgradeTimeLeft="1.5")", R"(UpgradeTimeLeft="0")")));
    ASSERT_EQ(Managers::engineTower->towers().size(), 1);
    const Tower& gun = *Managers::engineTower->towers().front();
    EXPECT_EQ(gun.StatusUpgrade, UPGRADE_STATUS::START);
    EXPECT_EQ(gun.UpgradeTimeLeft, 0);
    game.click("Button_Pause");
    game.wait(0.1f);
    EXPECT_EQ(gun.StatusUpgrade, UPGRADE_STATUS::PROCESS);
    EXPECT_GT(gun.UpgradeTimeLeft, gun.UpgradeTimeStart - 0.1f);
}

// Without the attribute the flag is false, and the document still loads. Letter case is free only
// for this flag's two words: "yes" in its place rejects the document, as does a lower-case search
// target.
TEST(SavedWave, ATowersAutomaticHellFireComesBackAsItWasSaved) {
    // The flag reads in any letter case.
    for (const auto& [saved, isAutomatic] : {std::pair{R"(autohellfire="True")", true},
                                             {R"(autohellfire="TRUE")", true},
                                             {R"(autohellfire="true")", true},
                                             {R"(autohellfire="False")", false},
                                             {R"(autohellfire="false")", false},
                                             {"", false}}) {
        SCOPED_TRACE(saved);
        TestBattle game(continuing(3, replaceAll(handWritten, R"(autohellfire="TRUE")", saved)));
        ASSERT_EQ(Managers::engineTower->towers().size(), 1);
        EXPECT_EQ(Managers::engineTower->towers().front()->AutoHellFire, isAutomatic);
    }
}

TEST(SavedWave, ATowerWhoseHellFireBurnsComesBackBurningAndWithItsNextShotAsSaved) {
    // Status and upgrade time are replaced together, since a status of Upgrade with a time of 0
    // would load as an upgrade about to start. The document has no StatusHellFire, so the burning
    // state has to follow from the 1.5 s of action time left, even though the recharge time still
    // reads 7.
    std::string burning =
        replaceAll(handWritten, R"(status="Upgrade" UpgradeTimeLeft="1.5")", R"(status="Working" UpgradeTimeLeft="0")");
    burning = replaceAll(burning, R"(reloadcount="0")", R"(reloadcount="0.12")");
    burning =
        replaceAll(burning, R"(autohellfire="TRUE")", R"(autohellfire="TRUE" ReloadHellFireTimeLeftAction="1.5")");
    TestBattle game(continuing(3, burning));
    ASSERT_EQ(Managers::engineTower->towers().size(), 1);
    const Tower& gun = *Managers::engineTower->towers().front();
    EXPECT_EQ(gun.StatusHellFire, HELLFIRE_STATUS::FIRE);
    EXPECT_EQ(gun.ReloadHellFireTimeLeftAction, 1.5f);
    EXPECT_EQ(gun.reloadCount, 0.12f) << "lit anew, the hell-fire would bring the shot forward";
}

// A recharge time of 0 is ambiguous by itself: the hell-fire may be ready, or its recharge may
// have run out just before the step that would make it so. StatusHellFire decides between them.
// RELOADING keeps it unready until one fixed step has run, while AVAILABLE, or no status at all,
// has it ready on loading. The automatic flag is turned off here so that readiness is observed
// without the tower using it by itself.
TEST(SavedWave, AHellFireWhoseRechargeRanOutInTheStepOfTheSaveIsReadyAtTheFirstStep) {
    const std::string working = replaceAll(
        replaceAll(handWritten, R"(status="Upgrade" UpgradeTimeLeft="1.5")", R"(status="Working" UpgradeTimeLeft="0")"),
        R"(ReloadHellFireTimeLeft="7")", R"(ReloadHellFireTimeLeft="0")");
    // An older save does not tell, and has it ready at once.
    for (const auto& [status, isReadyAtOnce] :
         {std::pair{R"( StatusHellFire="RELOADING")", false}, {R"( StatusHellFire="AVAILABLE")", true}, {"", true}}) {
        SCOPED_TRACE(status);
        TestBattle game(continuing(
            3, replaceAll(working, R"(autohellfire="TRUE")", std::string(R"(autohellfire="False")") + status)));
        ASSERT_EQ(Managers::engineTower->towers().size(), 1);
        const Tower& gun = *Managers::engineTower->towers().front();
        EXPECT_EQ(gun.isHellFireReady(), isReadyAtOnce);
        game.click("Button_Pause");
        game.wait(GameTime::fixedStep);
        EXPECT_TRUE(gun.isHellFireReady());
    }
}

TEST(SavedWave, AMineWhoseFuseWasLitBurnsOnOnlyOnceTheLoadedLevelPlays) {
    const std::string mine =
        R"(<weapon strike="STRIKE_MINE" UpgradeLevel="0" position.x="-6" position.y="1" angle="0" target.x="-6" )"
        R"(target.y="1" start.x="-6" start.y="1" startdistance="0" stride="0" velosity="0" lifetime="0" weave.x="0" )"
        R"(weave.y="0" weavelength="1" number="0" phase="1" timeleft="0.1" waitleft="0"/>)";
    // The weapon is appended as the last child of the root element, by way of the single closing
    // tag of the document.
    TestBattle game(continuing(3, replaceAll(handWritten, "</item>", mine + "</item>")));
    // Searches the world anew at each call, because a mine found earlier may be gone after a wait.
    // Only a mine whose status is Working counts, so one that is spent but still among the objects
    // is not taken for a live one.
    const auto mines = [] {
        std::vector<const WBomberMine*> found;
        for (const auto& object : world().objects())
            if (const auto* one = object->find<WBomberMine>(); one && one->status == UnitStatus::Working)
                found.push_back(one);
        return found;
    };
    ASSERT_EQ(mines().size(), 1);
    EXPECT_TRUE(mines().front()->detonatorStart);
    game.wait(1);
    ASSERT_EQ(mines().size(), 1) << "the level stands paused";
    EXPECT_EQ(mines().front()->TimerDetonator, 0.1f);

    // The fuse has 0.1 s left, which lies between four and six fixed steps: the mine must still be
    // there after the fourth step and gone after the sixth. Had the second spent in the pause
    // counted, it would have gone off long before.
    game.click("Button_Pause");
    game.wait(4 * GameTime::fixedStep);
    EXPECT_EQ(mines().size(), 1);
    game.wait(2 * GameTime::fixedStep);
    EXPECT_TRUE(mines().empty());
}

/// The hand-written save with its tower of that kind, working, and with those attributes besides.
std::string withTower(std::string_view kind, std::string_view attributes) {
    const std::string working = replaceAll(handWritten, R"(name="TOWER_MACHINE_GUN" status="Upgrade")",
                                           fmt::format(R"(name="{}" status="Working")", kind));
    // The attributes are pasted directly behind the closing quote of autohellfire, so a caller
    // must begin them with a space or pass none.
    return replaceAll(working, R"(autohellfire="TRUE")", fmt::format(R"(autohellfire="TRUE"{})", attributes));
}

// Throws instead of using ASSERT, which returns from its function without a value and so cannot
// stand in one that returns a reference. A tower of another kind throws too, through the cast of
// the reference. The result belongs to the tower manager and is valid only as long as the tower
// is.
template <class Kind>
const Kind& onlyTower() {
    const std::vector<Tower*> towers = Managers::engineTower->towers();
    if (towers.size() != 1) throw std::logic_error(fmt::format("{} towers, not one", towers.size()));
    return dynamic_cast<const Kind&>(*towers.front());
}

TEST(SavedWave, ARocketLauncherGoesOnWithTheVolleyThatItWasFiring) {
    // At its stage 2 a volley has 6 shots, though the tower data gives 2; an older save does not tell, and the launcher
    // begins a new volley.
    for (const auto& [volley, shotsLeft, firePoint] :
         {std::tuple{R"( countShots="5" indexFirePoint="1")", 5, 1}, {"", 0, 0}}) {
        SCOPED_TRACE(volley);
        TestBattle game(continuing(3, withTower("TOWER_ROCKET_LAUNCHER", volley)));
        const auto& tower = onlyTower<VolleyTower>();
        EXPECT_EQ(tower.volley().shotsLeft, shotsLeft);
        EXPECT_EQ(tower.volley().nextFirePoint, firePoint);
    }
}

// The axis (0.6, -0.8) has length 1, as 0.36 + 0.64 = 1; one that is not of that length, such as
// (6, -0.8), makes a document malformed.
TEST(SavedWave, ATornadoGoesOnWithThePairOfMissilesThatItWasFiring) {
    // An older save does not tell, and the tornado begins a new pair.
    for (const auto& [weave, shotsFired, axis] :
         {std::tuple{R"( countAllMissle="7" offsetMissleVector.x="0.6" offsetMissleVector.y="-0.8")", 7,
                     Vec2(0.6f, -0.8f)},
          {"", 0, Vec2(0)}}) {
        SCOPED_TRACE(weave);
        TestBattle game(continuing(3, withTower("TOWER_TORNADO", weave)));
        EXPECT_EQ(onlyTower<Tornado>().weave().shotsFired, shotsFired);
        EXPECT_EQ(onlyTower<Tornado>().weave().axis, axis);
        // And it is saved again as it was loaded.
        game.level().SaveGame(TestBattle::levelName, 3);
        const std::string saved = game.data().LoadStoreRecord(keysOf(3).save, "");
        EXPECT_THAT(saved, testing::HasSubstr(fmt::format(R"(countAllMissle="{}")", shotsFired)));
        // The fragment is looked for as one piece, so this also holds the writer to the order of
        // these attributes and to the same digits for 0.6 and -0.8.
        EXPECT_THAT(saved, testing::HasSubstr(weave));
    }
}

// The saved speeds are the range seen in earlier waves, which a new wave may widen but must not
// replace. Once an enemy of wave 3 has been created the range is still 0.5 to 9, as that wave's
// speeds lie inside it. The entry for a road that this level does not have is passed over without
// an error.
TEST(SavedWave, ASpawnerGoesOnFromTheSpeedsOfTheWavesBeforeTheSavedOne) {
    const std::string speeds = R"(<spawner road="Road" VelosityMin="0.5" VelosityMax="9"/>)"
                               R"(<spawner road="Road of another level" VelosityMin="1" VelosityMax="2"/>)";
    TestBattle game(continuing(3, replaceAll(handWritten, "</item>", speeds + "</item>")));
    const WaveGenerator& spawner = *lookUp(game.level()._DictionaryWaveGeneratorList, "Road");
    EXPECT_EQ(spawner.VelosityMin, 0.5f);
    EXPECT_EQ(spawner.VelosityMax, 9);
    game.click("Button_Pause");
    ASSERT_TRUE(game.waitUntil([&] { return game.level().CreatedUnitEnemyCount > 0; }));
    EXPECT_EQ(spawner.VelosityMin, 0.5f) << "the wave's own speeds are within";
    EXPECT_EQ(spawner.VelosityMax, 9);
}

TEST(SavedWave, AMalformedOneIsLoggedAndKeptAndNothingOfItIsApplied) {
    // Each pair is a sound fragment and its faulty replacement. The first breaks the XML itself,
    // the others leave it well formed and spoil one value: a required one taken away, one out of
    // range, a number that is not finite, or a word that is not known. Text is matched with its
    // case, so "TRUE" does not touch the lower-case value of ispaneltower.
    const std::pair<std::string_view, std::string_view> faults[]{{"</item>", ""},
                                                                 {R"(money="123")", ""},
                                                                 {R"(health="17")", R"(health="0")"},
                                                                 {R"(nwave="3")", R"(nwave="5")"},
                                                                 {R"(camera.size="12")", R"(camera.size="0")"},
                                                                 {R"(status="Upgrade")", R"(status="Remove")"},
                                                                 {R"(UpgradeStage="2")", R"(UpgradeStage="5")"},
                                                                 {R"(UpgradeStage="2")", R"(UpgradeStage="-2")"},
                                                                 {R"(position.x="-20")", R"(position.x="NaN")"},
                                                                 {R"(position.y="4.25")", R"(position.y="Infinity")"},
                                                                 {R"(UpgradeLevel="2")", R"(UpgradeLevel="-1")"},
                                                                 {"STRONG", "strong"},
                                                                 {"UNIT_ENEMY_SEA", "UNIT_ENEMY_SPACE"},
                                                                 {R"(angle="90")", ""},
                                                                 {"TRUE", "yes"}};

    // Every fault gets a battle of its own, as a battle loads its save while it starts. The record
    // must still exist afterwards: a malformed save is refused, not deleted.
    for (const auto& [sound, faulty] : faults) {
        SCOPED_TRACE(fmt::format("{} as {}", sound, faulty));
        TestBattle game(continuing(3, replaceAll(handWritten, sound, faulty)));
        EXPECT_TRUE(logWatch().takeErrors("cannot be loaded"));
        EXPECT_TRUE(game.data().CheckStoreRecord(keysOf(3).save));
        expectNewLevel(game);
    }
}

/// The hand-written save with what a later form adds: a tornado in mid-volley with its hell-fire burning, a bomber
/// part-way through its drops, a fire-ball, a spawner's speeds and the shared generator, all as the game can write
/// them.
std::string withAllThatALaterFormAdds() {
    std::string document = replaceAll(handWritten, R"(moneytotal="400")", R"(moneytotal="400" randomstate="42")");
    // All values here are within their limits, so that one replacement at a time can push one of
    // them out. VirtualAngle 360 wraps to the saved angle 0, the bomber has made 2 of its 6 drops,
    // and both its weave (0, 1) and the tornado's offset have length 1. The fragments are also
    // unique: "stage" in lower case belongs to the bomber alone, since the towers write
    // UpgradeStage.
    const std::string added =
        R"(<tower name="TOWER_TORNADO" status="Working" UpgradeTimeLeft="0" UpgradeStage="1" )"
        R"(ReloadHellFireTimeLeft="7" damagelog="0" reloadcount="0" typesearchtarget="OPTIMAL" )"
        R"(searchtargettypelist="" position.x="10" position.y="10" angle="0" angleVelosity="0.4" VirtualAngle="360" )"
        R"(ReloadHellFireTimeLeftAction="1" StatusHellFire="FIRE" countShots="5" indexFirePoint="2" )"
        R"(countAllMissle="7" offsetMissleVector.x="0.6" offsetMissleVector.y="-0.8"/>)"
        R"(<flight name="STRIKE_BOMBER" UpgradeLevel="1" target.x="0" target.y="5" exit.x="30" exit.y="5" )"
        R"(dropdistance="2" position.x="-1" position.y="5" angle="0" model.x="-1.2" model.y="5" model.angle="0" )"
        R"(dropped="2" intervaltimeleft="0.05" weave.x="0" weave.y="1" stage="1"/>)"
        R"(<weapon strike="STRIKE_FIREBALL" UpgradeLevel="0" position.x="-6" position.y="1" angle="0" target.x="-4" )"
        R"(target.y="1" start.x="-6" start.y="1" startdistance="2" stride="0.1" velosity="3" lifetime="5" weave.x="0" )"
        R"(weave.y="0" weavelength="1" number="1" phase="1" timeleft="0.1" waitleft="0"/>)"
        R"(<spawner road="Road" VelosityMin="0.5" VelosityMax="9"/>)";
    return replaceAll(document, "</item>", added + "</item>");
}

TEST(SavedWave, OneWithAValueThatTheGameCannotHaveWrittenIsMalformed) {
    {
        // Proves that the unchanged document loads, without which every rejection below could have
        // another cause. The braces end this battle before the loop starts others on the same
        // global managers.
        TestBattle game(continuing(3, withAllThatALaterFormAdds()));
        ASSERT_TRUE(game.level().isPause) << "as written, it loads";
        EXPECT_EQ(Managers::engineTower->towers().size(), 2);
    }
    // Limits that the groups below do not explain: 18446744073709551616 is 2 to the power of 64,
    // one more than an unsigned 64-bit number can hold; a weave of (3, 1) has a length of about
    // 3.16 instead of 1; and a VelosityMin of 10 lies above the VelosityMax of 9.
    const std::pair<std::string_view, std::string_view> faults[]{
        // Above the turret's top speed, and past a tornado's volley of 6 or its hell-fire of 6 s.
        {R"(angleVelosity="0.4")", R"(angleVelosity="5.5")"},
        {R"(VirtualAngle="360")", R"(VirtualAngle="NaN")"},
        {R"(ReloadHellFireTimeLeftAction="1")", R"(ReloadHellFireTimeLeftAction="6.5")"},
        {R"(ReloadHellFireTimeLeftAction="1")", R"(ReloadHellFireTimeLeftAction="-2")"},
        {R"(StatusHellFire="FIRE")", R"(StatusHellFire="BURNING")"},
        {R"(countShots="5")", R"(countShots="7")"},
        {R"(countShots="5")", R"(countShots="2000000000")"},
        {R"(indexFirePoint="2")", R"(indexFirePoint="-1")"},
        {R"(countAllMissle="7")", R"(countAllMissle="-1")"},
        {R"(offsetMissleVector.x="0.6")", R"(offsetMissleVector.x="6")"},
        {R"(randomstate="42")", R"(randomstate="-1")"},
        {R"(randomstate="42")", R"(randomstate="18446744073709551616")"},
        // Strikes that are not aimed are never in the air.
        {R"(name="STRIKE_BOMBER")", R"(name="STRIKE_PLAYER_COINS")"},
        {R"(strike="STRIKE_FIREBALL")", R"(strike="STRIKE_PLAYER_COINS")"},
        // More drops than the 6 of a bomber of that charge, and a wait longer than its interval of 0.07 s.
        {R"(dropped="2")", R"(dropped="7")"},
        {R"(intervaltimeleft="0.05")", R"(intervaltimeleft="1E+30")"},
        {R"(name="STRIKE_BOMBER" UpgradeLevel="1")", R"(name="STRIKE_BOMBER" UpgradeLevel="-1")"},
        {R"(dropdistance="2")", R"(dropdistance="-2")"},
        {R"(weave.x="0" weave.y="1")", R"(weave.x="3" weave.y="1")"},
        {R"(stage="1")", R"(stage="3")"},
        // A place among the launches past the two in the air, or before the first.
        {R"(stage="1")", R"(stage="1" launch="2")"},
        {R"(stage="1")", R"(stage="1" launch="-1")"},
        // A fire-ball that lives, reloads or waits longer than its values give, a number past its strike's count.
        {R"(lifetime="5")", R"(lifetime="11")"},
        {R"(timeleft="0.1")", R"(timeleft="1E+30")"},
        {R"(waitleft="0")", R"(waitleft="0.6")"},
        {R"(number="1")", R"(number="3")"},
        {R"(phase="1" timeleft)", R"(phase="3" timeleft)"},
        {R"(velosity="3")", R"(velosity="-3")"},
        {R"(VelosityMin="0.5")", R"(VelosityMin="10")"},
        {R"(VelosityMax="9")", R"(VelosityMax="-9")"},
    };
    for (const auto& [sound, faulty] : faults) {
        SCOPED_TRACE(fmt::format("{} as {}", sound, faulty));
        TestBattle game(continuing(3, replaceAll(withAllThatALaterFormAdds(), sound, faulty)));
        EXPECT_TRUE(logWatch().takeErrors("cannot be loaded"));
        EXPECT_TRUE(game.data().CheckStoreRecord(keysOf(3).save));
        expectNewLevel(game);
    }
}

// Adding one to the largest int would overflow, which is undefined for signed numbers, so the
// count has to go back to 0 instead. 2147483647 is odd, so the next missile is the second of its
// pair and flies along the negated axis: (0.6, -0.8) becomes (-0.6, 0.8). A new pair would have an
// axis of its own.
TEST(SavedWave, ATornadoLoadedAtTheLargestCountOfShotsBeginsItAgainAndKeepsItsPair) {
    constexpr int largest = std::numeric_limits<int>::max();
    const std::string document = replaceAll(withAllThatALaterFormAdds(), R"(countAllMissle="7")",
                                            fmt::format(R"(countAllMissle="{}")", largest));
    TestBattle game(continuing(3, document));
    // The tornado stands behind the machine gun in the document, so it is the last tower.
    const auto& tornado = dynamic_cast<const Tornado&>(*Managers::engineTower->towers().back());
    ASSERT_EQ(tornado.weave().shotsFired, largest);
    game.click("Button_Pause");
    game.startClock();
    // The target has health enough to outlast the shots, and the wait ends at the first change of
    // the count, before further missiles can raise it above 0.
    game.dummy({10, 3}, {.health = 1e6f});
    ASSERT_TRUE(game.waitUntil([&] { return tornado.weave().shotsFired != largest; }));
    EXPECT_EQ(tornado.weave().shotsFired, 0);
    EXPECT_EQ(tornado.weave().axis, Vec2(-0.6f, 0.8f)) << "the second of its pair";
}

TEST(SavedWave, OneThatFailsItsDigestIsTreatedAsMalformedAndNoLongerOfferedToContinue) {
    BattleSetup setup = continuing(3, handWritten);
    // The first preparation is copied into the new lambda before the assignment takes place;
    // called through setup.prepare it would call itself without end. It runs first, so the record
    // is stored by the time the digest that does not match it is written, directly into the store
    // and past SaveStoreRecord.
    setup.prepare = [prepare = setup.prepare](DataManager& data) {
        prepare(data);
        data.SaveStoreRecord(keysOf(3).lastWave, "3");
        store().setString(keysOf(3).save + EngineDefine::HASH_PREFIX, "0123456789ABCDEF0123456789ABCDEF");
    };
    TestBattle game(setup);
    EXPECT_TRUE(logWatch().takeErrors("does not match its digest"));
    EXPECT_FALSE(world().exit());
    // The save stays in the store, but the record of the last wave is removed, and with it the
    // offer to continue.
    EXPECT_TRUE(game.data().CheckStoreRecord(keysOf(3).save));
    EXPECT_FALSE(game.data().CheckStoreRecord(keysOf(3).lastWave));
    expectNewLevel(game);
}

// Reads the document directly, without a battle. The unwrapped angle is kept only if it agrees
// with the plain one: -120.04216 + 360 = 239.95784 matches, whereas beside an angle of 90 it is
// dropped and the plain angle stands. The unknown tower is filtered out by name, so index 0 is the
// machine gun.
TEST(SavedWave, KeepsATurretsUnwrappedAngleOnlyWhileItWrapsToTheSavedOne) {
    const auto ours = [](const std::string& name) { return !name.ends_with("OF_ANOTHER_GAME"); };
    const SaveGameXml::Reader reader{4, ours, ours, ours};
    const auto turretOf = [&](std::string_view angles) {
        return SaveGameXml::read(replaceAll(handWritten, R"(angle="90")", angles), reader).towers.at(0);
    };
    EXPECT_EQ(turretOf(R"(angle="239.95784" VirtualAngle="-120.04216")").exactTurretAngle, -120.04216f);
    EXPECT_EQ(turretOf(R"(angle="239.95784" VirtualAngle="-120.04216")").turretAngle, 239.95784f);
    EXPECT_EQ(turretOf(R"(angle="90" VirtualAngle="-120.04216")").exactTurretAngle, std::nullopt)
        << "one edited by a hand that knows only the older form";
    EXPECT_EQ(turretOf(R"(angle="90")").exactTurretAngle, std::nullopt);
}

// A save for another difficulty or level is removed from the store, where a malformed one is kept.
// The first case stores no record at all.
TEST(SavedWave, AMissingOrForeignOneGivesANewLevel) {
    for (const std::string& document :
         {std::string(), replaceAll(handWritten, "hard", "easy"), replaceAll(handWritten, "Level 01", "Level 08")}) {
        TestBattle game(continuing(3, document));
        EXPECT_FALSE(game.data().CheckStoreRecord(keysOf(3).save));
        expectNewLevel(game);
    }
}

/// Every kind of tower at mixed stages, one in mid-upgrade, and held strikes, in a battle that has left its marks on
/// them.
void playIntoTheSecondWave(TestBattle& game) {
    // A start with many digits makes positions that come back equal only if floats are written in
    // full. The index is raised in the middle of the loop body: the first tower has y 4.1, search
    // target 0 and no automatic hell-fire, the second has y -4.7, search target 1 and the
    // hell-fire automatic.
    float x = -28.123457f;
    for (int index = 0; const auto& [kind, recipe] : Managers::engineTower->Dictionary_TowerTemplate) {
        Tower& tower = game.build(kind, {x += 4.3f, index % 2 == 0 ? 4.1f : -4.7f}, 1 + index % 5);
        tower.typeSearchTarget = static_cast<SEARCH_TARGET_TYPE>(index % 5);
        tower.AutoHellFire = ++index % 2 == 0;
        std::ranges::reverse(tower.SearchTargetTypeList);
    }
    game.turnWheel({400, 300}, 3);
    game.level().SubHealth(2);
    Managers::engineShop->MoneyCount = 3;
    Tower& upgrading = game.build("TOWER_HOWITZER", {20, 10}, 3);

    game.callWave();
    Managers::engineStrike->CreateStrike("STRIKE_BOMBER")->UpgradeLevel = 3;
    game.wait(5);
    for (const char* strike : {"STRIKE_BOMBER", "STRIKE_MINE"}) Managers::engineStrike->CreateStrike(strike);
    // The upgrade starts only shortly before the wave ends, so that the save made for the second
    // wave finds it unfinished.
    upgrading.SetUpgradeTower();
    game.place("TOWER_LAZER", {25, 10});
    game.wait(0.1f);
    // Clears the first wave, so that the living enemy awaited next belongs to the second.
    game.killAll();
    ASSERT_TRUE(game.waitUntil([&] { return game.level().LifeUnitEnemyCount > 0; }));
}

/// Without the clocks, which go on.
std::string restoredPartOf(const std::string& document) {
    // The leading space in the pattern makes it match whole attribute names: time="31.5" goes,
    // while gameplaytime="20" stays and is compared.
    return std::regex_replace(document, std::regex(R"( (ndate|ntime|time)="[^"]*")"), "");
}

TEST(SavedWave, SurvivesAKilledProgramAndIsSavedAgainAsItWas) {
    const TempFolder profile;
    // The battle runs in a child process. SIGKILL cannot be caught, so no destructor or exit
    // handler gets to write anything, and the profile holds only what had been stored before. The
    // folder belongs to the parent and therefore outlives the child.
    EXPECT_EXIT(
        {
            TestBattle game({.waves = {sending(1, "Brute"), sending(1)},
                             .enemies = enemyItem("Brute", "<chealth>10000</chealth>"),
                             .machine = {.profile = profile.path()}});
            playIntoTheSecondWave(game);
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");

    // No document is passed, as the save is the one that the killed process left in the profile.
    // The comparison below includes randomstate, so the generator has to be restored from the save
    // and not from the seed given here.
    BattleSetup setup = continuing(2);
    setup.machine = {.seed = 2, .profile = profile.path()};
    TestBattle game(setup);
    // Must be read before SaveGame below, which writes to the same key.
    const std::string first = game.data().LoadStoreRecord(keysOf(2).save, "");

    // Once more, to save before the opening of the level nudges the camera.
    world().loadScene(TestBattle::levelName);
    ASSERT_TRUE(game.waitUntil([&] { return game.level().status == ManagerStatus::Loading; }));
    game.level().SaveGame(TestBattle::levelName, 2);

    // One tower of each template, plus the howitzer in mid-upgrade and the lazer placed during the
    // wave.
    EXPECT_EQ(Managers::engineTower->towers().size(), Managers::engineTower->Dictionary_TowerTemplate.size() + 2);
    EXPECT_THAT(first, testing::HasSubstr(R"(status="Upgrade")"));
    EXPECT_THAT(first, testing::HasSubstr(R"(<item UpgradeLevel="3" FireReloadTimeLeft=)"));
    EXPECT_EQ(restoredPartOf(game.data().LoadStoreRecord(keysOf(2).save, "")), restoredPartOf(first));
}

TEST(SavedWave, IsWrittenInItsDocumentedForm) {
    TestBattle game({.waves = fourWaves, .prepare = [](DataManager& data) { data.CurrentCultureName = "en-US"; }});
    // UNKNOWN must be left out of the written list, which keeps the other two in their order. The
    // second tower is sold before the save, so the names below contain a single tower element.
    game.build("TOWER_LAZER", {0.1f, 5}).SearchTargetTypeList = {UNIT_ENEMY_GROUND, UNKNOWN, UNIT_ENEMY_AIR};
    game.build("TOWER_LAZER", {10, 5}).sellTower();
    game.level().SaveGame(TestBattle::levelName, 1);

    const auto stored = [&](const std::string& key) { return game.data().LoadStoreRecord(key, ""); };
    const std::string document = stored("Save Game Level 01 hard Wave 001.xml");
    std::string names;
    // Matches an element name with its opening bracket, or an attribute name by the equals sign
    // and quote behind it, so values are not collected. Since the names are joined in document
    // order, the comparison fixes the order of the attributes as well.
    const std::regex name(R"((<\w+|[\w.]+(?==")))");
    // Begins at the root element, because version and encoding in the XML declaration would match
    // too. The dot stops at the end of a line, so strikes are cut line by line and the towers
    // after them stay. The string needs a name of its own, as the regex iterator points into it.
    const std::string body = std::regex_replace(document.substr(document.find("<item")), std::regex("<strike.*"), "");
    for (auto match = std::sregex_iterator(body.begin(), body.end(), name); match != std::sregex_iterator(); ++match)
        names += match->str() + " ";

    EXPECT_EQ(names,
              "<item ndate ntime level difficulty ispaneltower cwave nwave money health healthspent scores "
              "gameplaytime gameplaycounter time secondsRemainingToStartWave camera.x camera.y camera.size healthcount "
              "moneycount weaponcount weaponbonuscount moneytotal countboss randomstate "
              "<tower name status UpgradeTimeLeft UpgradeStage ReloadHellFireTimeLeft damagelog reloadcount "
              "typesearchtarget searchtargettypelist position.x position.y Mount.eulerAngles angle autohellfire "
              "angleVelosity VirtualAngle StatusHellFire "
              "<spawner road VelosityMin VelosityMax <spawner road VelosityMin VelosityMax "
              "<spawner road VelosityMin VelosityMax ");
    EXPECT_THAT(document, testing::HasSubstr(R"(list="UNIT_ENEMY_GROUND UNIT_ENEMY_AIR" position.x="0.1")"));
    // The date inside the document has a fixed form, whereas the companion record checked next
    // follows the culture set above and reads 3/7/2024.
    EXPECT_THAT(document, testing::HasSubstr(R"(ndate="2024.03.07;")"));
    EXPECT_EQ(stored("Save Game Level 01 hard Wave 001.xml.datetime"), "3/7/2024");
    EXPECT_EQ(stored("Save Game Level 01 hard Wave 001.xml.health"), "20");
    EXPECT_EQ(stored("Save Game Level 01 hard.xml.lastwavesavegame"), "1");
}

}  // namespace
}  // namespace ember
