/*
 * Plays the game as a new player would, from the splash screen through a won level and a bought
 * upgrade to the exit, then starts again on the same profile and expects the progress to be there.
 * The first session runs in a forked process and the second in the test itself, so the profile
 * folder is what links them. Player steers with clicks, drags and keys, and throws when an
 * expected scene does not appear, which ends the session at that point.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/managers.h"
#include "engine/device/system_info.h"
#include "level/engine_level.h"
#include "support/test_game.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

constexpr char gun[] = "TOWER_MACHINE_GUN";

/// Plays from the splash on, with pointer and keys. It looks into the game only for what a player sees.
class Player {
public:
    explicit Player(const std::filesystem::path& profile) : game({.profile = profile}) {
        systemInfo().language = "English";
        game.openScene("SplashScene");
        await("MenuScene");
    }

    // Throws instead of reporting a failed expectation, since later steps make no sense in the
    // wrong scene. The pause at the end lets the new scene settle before the next click.
    void await(const std::string& scene, float seconds = 15) {
        if (!game.waitUntil([&] { return world().activeScene() == scene; }, seconds))
            throw std::runtime_error("Stuck in " + world().activeScene() + " on the way to " + scene);
        game.wait(1.5f);
    }

    void go(std::string_view button, const std::string& scene) {
        game.click(button);
        await(scene);
    }

    /// Drags a gun to the free ground nearest to the middle of the map.
    Tower& buildGun() {
        std::vector<Vec2> places;
        // Tries whole coordinates, 49 by 21 points. The search for the smallest distance needs at
        // least one free place, and of equally near ones it takes the first found, the one with
        // the lowest x.
        for (int x = -24; x <= 24; ++x)
            for (int y = -10; y <= 10; ++y)
                if (Managers::engineTower->canStand(Vec2(x, y), 1.7f)) places.emplace_back(x, y);
        game.drag(game.centreOf(gun), game.onScreen(std::ranges::min(places, {}, squaredLength<Vec2>)));
        game.wait(1);
        // The newest tower is the last in the list, so this is the gun just dropped.
        return *Managers::engineTower->towers().back();
    }

    void fightToTheEnd() {
        const EngineLevel& level = game.level();
        // Gives up after 900 rounds, so a battle that never ends cannot hang the test; waiting for
        // the next scene then fails instead. Guns come first: the first wave is called only in a
        // round where no gun can be bought or 20 stand already.
        for (int second = 0; second < 900 && !level.isLevelEnd && !level.isGameOver; ++second) {
            if (Managers::engineTower->canBuy(gun) && Managers::engineTower->towers().size() < 20)
                buildGun();
            else if (level.isFirstWave)
                game.click("Button_Wave");
            game.wait(1);
        }
    }

    void leaveBattle() {
        game.tapKey(Key::Escape);
        game.wait(1);
        go("Button_Exit", "LevelScene");
    }

    void exitFromMap() {
        game.tapKey(Key::Escape);
        await("MenuScene");
        game.click("Button_Exit");
        EXPECT_TRUE(game.waitUntil([] { return world().exit().has_value(); }, 1));
    }

    TestGame game;
};

void expectFirstLevelWon(TestGame& game) {
    EXPECT_TRUE(game.isShown("Level 01/Award_easy"));
    EXPECT_THAT(game.textOf("Stars"), testing::AnyOf("1", "2", "3"));
    EXPECT_FALSE(game.isShown("Level 08/Lock"));
    EXPECT_TRUE(game.isShown("Level 04/Lock"));
}

// Must start on the map with Level 08 selected, because "Button_Play" is expected to lead there.
// The power of a fresh gun is compared with the table's value times the upgrade's factor, both
// read from the game's data.
void expectUpgradedGun(Player& player) {
    const DataManager& data = player.game.data();
    const float tablePower = std::stof(lookUp(lookUp(data.Dictionary_TowerData, gun), "Power"));
    const UpgradeData& upgrade = lookUp(lookUp(data.Dictionary_UpgradeTower, gun).Dictionary_UpgradeData, "UPGRADE_1");
    player.go("Button_Play", "Level 08");
    EXPECT_FLOAT_EQ(player.buildGun().Dictionary_CurrentValue[key::Power],
                    tablePower * lookUp(upgrade.Dictionary_Data, "Power").upgradeValue);
}

void playFirstEvening(const std::filesystem::path& profile) {
    Player player(profile);
    TestGame& game = player.game;
    player.go("Button_Start", "LevelScene");
    game.click("Button_Easy");
    player.go("Button_Play", "Level 01");
    player.fightToTheEnd();
    player.await("RateScene", 60);
    player.go("Button_NoThanks", "LevelScene");
    expectFirstLevelWon(game);

    player.go("Button_Upgrades", "UpgradeScene");
    game.click("TOWER_MACHINE_GUN/UPGRADE_1");
    game.click("Button_Buy");
    player.go("Button_Back", "LevelScene");
    // Moves the selection on to the next level if the map still points at the one just won.
    if (game.data().UserData.CurrentLevelName == "Level 01") game.tapKey(Key::Right);
    expectUpgradedGun(player);
    player.leaveBattle();
    player.exitFromMap();
}

TEST(Journey, ANewPlayerWinsUpgradesAndFindsItAllKept) {
    const TempFolder profile;
    // In a process of its own, so that nothing but the profile can carry the progress over.
    std::fflush(nullptr);
    // The flush comes before the fork because both processes inherit unwritten output and would
    // each print it.
    const pid_t evening = fork();
    ASSERT_GE(evening, 0);
    if (evening == 0) {
        // An exception must not leave this block, or the child would go on into the test runner as
        // a second copy of it.
        EXPECT_NO_THROW(playFirstEvening(profile.path()));
        EXPECT_THAT(logWatch().errors(), testing::IsEmpty());
        std::fflush(nullptr);
        // Ends the child without running destructors, so its copy of the profile object does not
        // clean up the folder that the parent still needs. Open streams are not flushed either,
        // hence the call before it. The exit code is 1 if an expectation failed.
        _exit(HasFailure());
    }
    // Starts at -1 so that a failed waitpid() does not pass for success. A child killed by a
    // signal leaves a value other than 0 as well.
    int status = -1;
    waitpid(evening, &status, 0);
    ASSERT_EQ(status, 0);

    Player player(profile.path());
    player.go("Button_Start", "LevelScene");
    expectFirstLevelWon(player.game);
    // No key is pressed on the map this time, so the selected level has to come from the profile
    // too.
    expectUpgradedGun(player);
}

}  // namespace
}  // namespace ember
