#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "core/data_level.h"
#include "core/managers.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "frontend/language_scene.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "scenes/battle/battle_bars.h"
#include "scenes/battle/level_plan.h"
#include "strikes/engine_strike.h"
#include "support/test_game.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"
#include "towers/value_keys.h"

namespace ember {
namespace {

/// The bars and the info strip below the status bar, each with its name.
std::vector<std::pair<std::string, Rect>> barRects(const EngineLevel& level) {
    std::vector<std::pair<std::string, Rect>> rects;
    const Object& infoStrip = *level.label_Info_Wave->object().parent();
    const std::array<const Object*, 5> bars{&*level.Panel_Up, &*level.Panel_Down, &*level.Panel_Down_Towers,
                                            &*level.Panel_Strike, &infoStrip};
    for (const Object* bar : bars)
        for (Image* image : bar->findAllBelow<Image>())
            if (image->isLive()) rects.emplace_back(image->object().name, rectOf(image->object()).worldBounds());
    return rects;
}

/// Each road point beyond its road's entry that lies under a bar, and each road end that does not show.
std::vector<std::string> hiddenInOpeningView(TestGame& game) {
    const auto bars = barRects(game.level());
    const auto barOver = [&](Vec2 point) {
        const auto bar = std::ranges::find_if(bars, [&](const auto& each) { return each.second.contains(point); });
        return bar == bars.end() ? nullptr : &bar->first;
    };
    // A road seen between a bar and the screen's edge is still coming on.
    const float band = bars::entryBand *
                       std::min(screen().size.x / Canvas::referenceSize.x, screen().size.y / Canvas::referenceSize.y);
    const Rect field{Vec2(band), screen().size - band};
    std::vector<std::string> hidden;
    for (const auto& [name, road] : Managers::dataLevel->DictionaryPathLevel)
        for (int lane = 0; lane < road->points2DCount; ++lane) {
            // A road may run under a bar where it crosses the screen's edge, coming on or going off, up to where it
            // shows: these are the points under a bar since it last showed or crossed the edge.
            std::vector<std::string> unseen;
            bool fromTheEdge = true;
            constexpr int samples = 1000;
            for (int step = 0; step <= samples; ++step) {
                const Vec2 point = road->GetPoint(static_cast<float>(step) / samples, lane);
                const Vec2 pixel = game.onScreen(point);
                if (!field.contains(pixel)) {
                    unseen.clear();
                    fromTheEdge = true;
                } else if (const std::string* bar = barOver(pixel)) {
                    unseen.push_back(
                        fmt::format("{} lane {} at ({:.1f}, {:.1f}) under {}", name, lane, point.x, point.y, *bar));
                } else {
                    if (!fromTheEdge) hidden.insert(hidden.end(), unseen.begin(), unseen.end());
                    unseen.clear();
                    fromTheEdge = false;
                }
            }
            if (!fromTheEdge) hidden.insert(hidden.end(), unseen.begin(), unseen.end());
            const Vec2 end = game.onScreen(road->GetPoint(1, lane));
            if (!screen().bounds().contains(end) || barOver(end))
                hidden.push_back(fmt::format("the end of {} lane {}", name, lane));
        }
    return hidden;
}

/// The shipped levels' names, from their folders.
std::vector<std::string> shippedLevels() {
    std::vector<std::string> names;
    for (const auto& folder :
         std::filesystem::directory_iterator(std::filesystem::path(SOURCE_FOLDER) / "assets/levels"))
        if (folder.is_directory())
            names.push_back(nlohmann::json::parse(std::ifstream(folder.path() / "level.json"))["name"]);
    std::ranges::sort(names);
    return names;
}

void holdEveryStrike(TestGame& game) {
    for (const std::string& name :
         lookUp(game.data().Dictionary_LevelData, game.level().CurrentLevelName).AvailableStrike)
        Managers::engineStrike->CreateStrike(name);
}

constexpr std::array shapes{Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{2560, 1080}};

class OpeningView : public testing::TestWithParam<std::string> {};

TEST_P(OpeningView, ShowsEveryRoadEndAndNoRoadUnderABarWithEveryStrikeHeld) {
    for (const Vec2 shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        auto game = TestGame::inLevel(GetParam(), {.screenSize = shape});
        holdEveryStrike(game);
        game.wait(0.5f);
        const std::vector<std::string> hidden = hiddenInOpeningView(game);
        EXPECT_EQ(hidden.size(), 0u) << fmt::format("{}", fmt::join(hidden | std::views::take(8), "\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, OpeningView, testing::ValuesIn(shippedLevels()), [](const auto& each) {
    std::string name = each.param;
    std::ranges::replace(name, ' ', '_');
    return name;
});

TEST(BattleField, TheTowerPanelLeavesTheTowerTheBaseAndTheRoadNearItInSightAndClosesAtTheEnd) {
    struct Case {
        std::string level;
        // Where on the first road the tower stands beside it.
        float along;
        Vec2 beside;
    };
    // Beside the base, and across the map from it.
    const Case cases[]{{"Level 01", 1, {-4, 4}}, {"Level 08", 0.5f, {2.5f, 2.5f}}};
    for (const auto& [level, along, beside] : cases)
        for (const Vec2 shape : shapes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", level, shape.x, shape.y));
            auto game = TestGame::inLevel(level, {.screenSize = shape});
            holdEveryStrike(game);
            const PathLevel& road = *Managers::dataLevel->DictionaryPathLevel.begin()->second;
            Tower& tower = game.place("TOWER_MACHINE_GUN", road.GetPoint(along, 0) + beside);
            game.wait(5);
            Managers::engineTower->TowerButtonClickHandler(tower);
            game.wait(0.5f);
            const Rect panel = rectOf(*game.level().Panel_Right).worldBounds();
            EXPECT_FALSE(panel.contains(game.onScreen(tower.VirtualPosition)));
            for (const auto& [name, each] : Managers::dataLevel->DictionaryPathLevel)
                for (int lane = 0; lane < each->points2DCount; ++lane) {
                    EXPECT_FALSE(panel.contains(game.onScreen(each->GetPoint(1, lane)))) << name << " ends under it";
                    for (float at = 0; at <= 1; at += 0.01f) {
                        const Vec2 point = each->GetPoint(at, lane);
                        if (distance(point, tower.VirtualPosition) < tower.Dictionary_CurrentValue[key::FireRadius]) {
                            EXPECT_FALSE(panel.contains(game.onScreen(point))) << name << " at " << at;
                        }
                    }
                }
            for (const auto& [name, bar] : barRects(game.level())) EXPECT_FALSE(panel.overlaps(bar)) << name;

            // Taking up a strike lets go of the tower, so that its panel stands in the way of no aim.
            game.level().isFirstWave = false;
            game.wait(0.1f);
            ASSERT_TRUE(Managers::engineTower->rightPanelIsEnable());
            const std::string strike = lookUp(game.data().Dictionary_LevelData, level).AvailableStrike.front();
            game.press(game.centreOf("Panel_Strike/" + strike));
            game.wait(0.5f);
            EXPECT_FALSE(Managers::engineTower->rightPanelIsEnable());
            EXPECT_FALSE(Managers::engineTower->selectedTower);
            game.release();

            game.level().isLevelEnd = true;
            game.wait(0.5f);
            EXPECT_FALSE(Managers::engineTower->rightPanelIsEnable());
        }
}

}  // namespace
}  // namespace ember
