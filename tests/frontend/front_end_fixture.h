/*
 * Gives front-end tests a whole game with a fixed language and helpers that wait for animations to
 * finish. A test usually enters a scene with open(), acts through click(), and checks with
 * reaches() or isInteractable(); level() and recordResult() put progress into the game's data for
 * the screens to show.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/widgets/button_data.h"
#include "engine/device/system_info.h"
#include "engine/storage/store.h"
#include "engine/ui/ui.h"
#include "support/test_game.h"

namespace ember {

/// A game in English, whose addresses are noted instead of opened.
class FrontEndTest : public testing::Test {
protected:
    // Runs after the game member is built, so building the game cannot overwrite these settings.
    FrontEndTest() {
        systemInfo().language = "English";
        systemInfo().opener = [this](const std::string& address) { opened.push_back(address); };
    }

    /// Enters a scene and waits out its fade.
    void open(const std::string& scene) {
        game.data();
        game.openScene(scene);
        game.wait(0.7f);
    }

    /// Clicks, and lets a panel's animation end.
    void click(std::string_view path) {
        game.click(path);
        game.wait(0.25f);
    }

    // Lets the game run until the scene is active and returns false if that takes longer than the
    // given seconds.
    bool reaches(std::string_view scene, float seconds = 2) {
        return game.waitUntil([&] { return world().activeScene() == scene; }, seconds);
    }

    bool isInteractable(std::string_view path) const { return game.object(path).get<Button>().isInteractable(); }

    // Returns a reference into the game's own data, so whatever a caller changes there is what the
    // game sees.
    LevelData& level(const std::string& name) { return lookUp(game.data().Dictionary_LevelData, name); }

    // Health and time are fixed, so callers vary just the score and the award. Numbers are stored
    // as text, and an earlier record for the same difficulty is replaced.
    void recordResult(const std::string& name, const std::string& difficulty, int score, int award) {
        DifficultyData& record = lookUp(level(name).Dictionary_DifficultyData, difficulty);
        record.isDisplay = true;
        record.Dictionary_Data = {
            {"score", std::to_string(score)}, {"health", "17"}, {"time", "3725.5"}, {"award", std::to_string(award)}};
    }

    std::vector<std::string> opened;
    TestGame game;
};

}  // namespace ember
