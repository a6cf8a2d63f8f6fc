#include <gtest/gtest.h>

#include <map>

#include "core/data_level.h"
#include "core/managers.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frontend/language_scene.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "scenes/battle/level_plan.h"
#include "strikes/engine_strike.h"
#include "support/test_game.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

std::vector<Rect> barRects(const EngineLevel& level) {
    std::vector<Rect> rects;
    for (const Ref<Object>& bar : {level.Panel_Up, level.Panel_Down, level.Panel_Down_Towers, level.Panel_Strike})
        for (Image* image : bar->findAllBelow<Image>())
            if (image->isLive()) rects.push_back(image->object().get<RectTransform>().worldBounds());
    return rects;
}

/// Road points beyond their entries that lie under a bar, and road ends that do not show.
struct Hidden {
    int underBars = 0;
    int ends = 0;
};

Hidden hiddenInOpeningView(TestGame& game) {
    const std::vector<Rect> bars = barRects(game.level());
    const auto underBar = [&](Vec2 point) {
        return std::ranges::any_of(bars, [&](const Rect& bar) { return bar.contains(point); });
    };
    Hidden hidden;
    for (const auto& [name, road] : Managers::dataLevel->DictionaryPathLevel)
        for (int lane = 0; lane < road->points2DCount; ++lane) {
            // A road may run under a bar where it comes onto the screen, until it first shows.
            bool entering = true;
            constexpr int samples = 1000;
            for (int step = 0; step <= samples; ++step) {
                const Vec2 point = game.onScreen(road->GetPoint(static_cast<float>(step) / samples, lane));
                if (!screen().bounds().contains(point))
                    entering = true;
                else if (!underBar(point))
                    entering = false;
                else if (!entering)
                    ++hidden.underBars;
            }
            const Vec2 end = game.onScreen(road->GetPoint(1, lane));
            if (!screen().bounds().contains(end) || underBar(end)) ++hidden.ends;
        }
    return hidden;
}

std::vector<std::string> levelNames() {
    TestGame menu;
    std::vector<std::string> names;
    for (const auto& [name, record] : menu.data().Dictionary_LevelData) names.push_back(name);
    return names;
}

void holdEveryStrike(TestGame& game) {
    for (const std::string& name :
         lookUp(game.data().Dictionary_LevelData, game.level().CurrentLevelName).AvailableStrike)
        Managers::engineStrike->CreateStrike(name);
}

constexpr std::array shapes{Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{2560, 1080}};

TEST(BattleField, HoldsTheLayoutRuleForEveryLevelAndShapeWithEveryStrikeHeld) {
    // Where no view the camera may take keeps every road clear, the chosen one hides no more than this.
    const std::map<std::pair<std::string, float>, int> leastHidden{
        {{"Level 09", 1280}, 11},   {{"Level 09", 1920}, 11},  {{"Level 30", 2560}, 142}, {{"Level 71 a", 1024}, 43},
        {{"Level 71 a", 2560}, 24}, {{"Level 24", 2560}, 161}, {{"Level 16", 1280}, 138}, {{"Level 16", 1920}, 138},
        {{"Level 16", 2560}, 64},   {{"Level 05", 1024}, 28},  {{"Level 05", 1280}, 31},  {{"Level 05", 1920}, 31},
        {{"Level 05", 2560}, 56},   {{"Level 51", 2560}, 53},  {{"Level 23", 1024}, 51},  {{"Level 23", 1280}, 163},
        {{"Level 23", 1920}, 163},  {{"Level 23", 2560}, 123}, {{"Level 15", 2560}, 528}, {{"Level 39", 2560}, 44},
        {{"Level 57", 1024}, 91},   {{"Level 57", 1280}, 188}, {{"Level 57", 1920}, 188}, {{"Level 57", 2560}, 131},
        {{"Level 72", 1024}, 42},   {{"Level 72", 1280}, 275}, {{"Level 72", 1920}, 275}, {{"Level 72", 2560}, 103},
        {{"Level 12", 1024}, 81},   {{"Level 12", 2560}, 86}};
    const char* shots = std::getenv("EMBER_FIELD_SHOTS");
    for (const std::string& name : levelNames())
        for (const Vec2 shape : shapes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, shape.x, shape.y));
            auto game = TestGame::inLevel(name, {.screenSize = shape});
            holdEveryStrike(game);
            game.wait(0.5f);
            const Hidden hidden = hiddenInOpeningView(game);
            EXPECT_EQ(hidden.ends, 0);
            const auto known = leastHidden.find({name, shape.x});
            EXPECT_LE(hidden.underBars, known == leastHidden.end() ? 0 : known->second);
            if (shots) game.screenshot(fmt::format("{}/{}-{}x{}.png", shots, name, shape.x, shape.y));
        }
}

TEST(BattleField, TheTowerPanelLeavesTheTowerAndTheBaseInSightAndClosesAtTheEnd) {
    for (const Vec2 shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        auto game = TestGame::inLevel("Level 01", {.screenSize = shape});
        holdEveryStrike(game);
        const PathLevel& road = *Managers::dataLevel->DictionaryPathLevel.begin()->second;
        const Vec2 base = road.GetPoint(1, 0);
        Tower& tower = game.place("TOWER_MACHINE_GUN", base + Vec2(-4, 4));
        game.wait(5);
        Managers::engineTower->TowerButtonClickHandler(tower);
        game.wait(0.5f);
        const Rect panel = rectOf(*game.level().Panel_Right).worldBounds();
        EXPECT_FALSE(panel.contains(game.onScreen(tower.VirtualPosition)));
        EXPECT_FALSE(panel.contains(game.onScreen(base)));

        game.level().isLevelEnd = true;
        game.wait(0.5f);
        EXPECT_FALSE(Managers::engineTower->rightPanelIsEnable());
    }
}

}  // namespace
}  // namespace ember
