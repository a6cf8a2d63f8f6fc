/*
 * Opens battles at many screen shapes and measures where the drawn bars lie against the roads,
 * towers and panels. The helpers gather pixel rectangles from the images that are live, turn them
 * into fractions of the screen and pass them to hiddenIn, so the tests judge the picture by the
 * rule the game itself uses. On this rest the checks of the opening view, of the fading bars, of
 * the places closed to towers and of the tower panel. Rectangles and the camera are read after a
 * wait that follows each change, and a Field is valid only for the level and screen size it was
 * built at.
 */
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
#include "scenes/battle/opening_view.h"
#include "strikes/engine_strike.h"
#include "support/test_battle.h"
#include "support/test_game.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"
#include "towers/value_keys.h"

namespace ember {

// GoogleTest finds PrintTo by argument-dependent lookup, which does not search unnamed namespaces.
// Both overloads therefore stand in front of the one below, and a failed comparison of openings
// prints numbers.
void PrintTo(const MapView& view, std::ostream* out) {
    *out << fmt::format("({}, {}) size {}", view.centre.x, view.centre.y, view.size);
}
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("[({}, {}) ({}, {})]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

namespace {

/// Each piece of the bars that shows, with its name, as the rectangle that its pictures cover, in pixels.
std::vector<std::pair<std::string, Rect>> drawnBars(const EngineLevel& level) {
    const Object& hud = *level.Panel_Up->parent();
    // Each entry is dereferenced further down without a check, so the button has to exist under
    // this name.
    std::vector<const Object*> pieces{&*level.Panel_Down_Towers, &*level.Panel_Strike,
                                      hud.findChild("Button_HideMenu")};
    // The rows go in child by child, not as one piece, so that the gap between two children does
    // not count as covered.
    for (const Ref<Object>& row : {level.Panel_Up, level.Panel_Down})
        std::ranges::copy(row->children(), std::back_inserter(pieces));
    // A label's own object is only its text. Its parent is the strip behind it, and that is what
    // covers the map.
    for (const Ref<Label>& line : {level.label_Info_Wave, level.label_Info_Air, level.label_Info_Hint})
        pieces.push_back(line->object().parent());
    std::vector<std::pair<std::string, Rect>> rects;
    for (const Object* piece : pieces) {
        // Stays empty until the first live image. A zero rectangle as the start would stretch the
        // union to the screen's corner. Images over (10, 10) to (50, 40) and (40, 20) to (90, 60)
        // give (10, 10) to (90, 60).
        std::optional<Rect> drawn;
        for (Image* image : piece->findAllBelow<Image>())
            if (image->isLive()) {
                const Rect each = rectOf(image->object()).worldBounds();
                drawn = drawn ? Rect{glm::min(drawn->min, each.min), glm::max(drawn->max, each.max)} : each;
            }
        // A piece with no live image is left out, so positions in the result do not match those in
        // `pieces`. That is why each rectangle carries its name.
        if (drawn) rects.emplace_back(piece->name, *drawn);
    }
    return rects;
}

/// The roads, the towers and the bars as drawn, as the game's opening sees them.
Field fieldOnScreen(const EngineLevel& level) {
    Field field{.mapSize = Managers::dataLevel->MapSize, .aspect = screen().aspect()};
    // Both ends count, which makes 1001 points for each lane: step 0 is the start of the road,
    // step 500 is 0.5 and step 1000 its end.
    constexpr int samples = 1000;
    for (const auto& [name, road] : Managers::dataLevel->DictionaryPathLevel)
        for (int lane = 0; lane < road->points2DCount; ++lane) {
            std::vector<Vec2>& course = field.courses.emplace_back();
            for (int step = 0; step <= samples; ++step)
                course.push_back(road->GetPoint(static_cast<float>(step) / samples, lane));
        }
    // Bars are stored as fractions of the screen: pixels 128 to 256 of a width of 1280 become 0.1
    // to 0.2. Their order is that of drawnBars, on which hiddenOnScreen relies to name them.
    for (const auto& [bar, rect] : drawnBars(level))
        field.bars.push_back({rect.min / screen().size, rect.max / screen().size});
    // The tighter side decides the scale. A screen of twice the reference width but 1.5 times its
    // height gives 1.5, and the band in reference units is multiplied by that before it becomes a
    // fraction.
    const float scale = std::min(screen().size.x / Canvas::referenceSize.x, screen().size.y / Canvas::referenceSize.y);
    field.edgeBand = Vec2(bars::entryBand * scale) / screen().size;
    return field;
}

MapView viewOf(const EngineLevel& level) {
    return {Vec2(level.CameraMain->object().position()), level.CameraMain->orthographicSize};
}

/// What the drawn bars hide of the roads in the camera's view, by the game's own rule, and where.
std::string hiddenOnScreen(const EngineLevel& level) {
    const Field field = fieldOnScreen(level);
    const Hidden hidden = hiddenIn(field, field.bars, viewOf(level));
    // An empty text means that nothing is hidden, so a test can compare with "" and a failure
    // prints the whole account.
    if (hidden.none()) return "";
    std::string said = fmt::format("{} road points under a bar, {} ends unseen", hidden.roadPoints, hidden.unseen);
    const auto names = drawnBars(level);
    // Applies the rule again with one bar at a time to find which are to blame. A road point
    // beneath two bars is counted for both, so these figures may add up to more than the total.
    for (std::size_t bar = 0; bar < names.size(); ++bar)
        if (const Hidden under = hiddenIn(field, std::span(field.bars).subspan(bar, 1), viewOf(level)); !under.none())
            said += fmt::format(", {} by {}", under.roadPoints + under.unseen, names[bar].first);
    // `first` holds the index of a course and of a point in it, and is used only if some road
    // point was hidden.
    if (hidden.roadPoints > 0) {
        const Vec2 point = field.courses[hidden.first.first][hidden.first.second];
        said += fmt::format(", the first at ({:.1f}, {:.1f})", point.x, point.y);
    }
    return said;
}

/// The shipped levels' names, from their folders.
std::vector<std::string> shippedLevels() {
    std::vector<std::string> names;
    for (const auto& folder :
         std::filesystem::directory_iterator(std::filesystem::path(SOURCE_FOLDER) / "assets/levels"))
        if (folder.is_directory())
            names.push_back(nlohmann::json::parse(std::ifstream(folder.path() / "level.json"))["name"]);
    // A directory iterator gives no fixed order, so sorting keeps the order of the test's
    // parameters the same everywhere.
    std::ranges::sort(names);
    return names;
}

// Creates all the strikes that the current level offers, so that the strike panel is measured with
// its full set. The level must be loaded, since its name selects the list.
void holdEveryStrike(TestGame& game) {
    for (const std::string& name :
         lookUp(game.data().Dictionary_LevelData, game.level().CurrentLevelName).AvailableStrike)
        Managers::engineStrike->CreateStrike(name);
}

constexpr std::array shapes{Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{2560, 1080}};
/// Those that the opening keeps clear at, and the tall one at which it follows a change of shape.
constexpr std::array clearShapes{Vec2{1024, 768},  Vec2{1280, 720},  Vec2{1920, 1080},
                                 Vec2{2560, 1080}, Vec2{3440, 1440}, Vec2{1600, 1200}};
constexpr Vec2 tallShape{1080, 1920};

/// At the widest shapes these levels' roads run along the top or the bottom of the map, where no view and no place of
/// the bars keeps them clear: the bars lie over some of them there, and fade while an enemy passes beneath.
bool stillCovered(const std::string& level, Vec2 shape) {
    static const std::array levels{"Level 06", "Level 07", "Level 09", "Level 12", "Level 15", "Level 35", "Level 51"};
    // The limit falls between 16:9, about 1.78, and the two widest shapes tried: 2560x1080 is
    // about 2.37 and 3440x1440 about 2.39. Only at those two are the listed levels excused.
    return shape.x / shape.y > 2.3f && std::ranges::find(levels, level) != levels.end();
}

/// The view and the places of the bars that the battle shows.
std::pair<MapView, std::vector<Rect>> openingOf(TestGame& game) {
    return {viewOf(game.level()), Managers::engineTower->barsOnScreen()};
}

// The parameter is a level's name as its level.json gives it.
class OpeningView : public testing::TestWithParam<std::string> {};

// Works in two passes: the first opens a new game at each shape and records its opening, the
// second resizes one running game to the same shapes and expects exactly those openings.
TEST_P(OpeningView, ShowsEveryRoadEndAndNoRoadUnderADrawnBarWithEveryStrikeHeldAndFollowsAChangeOfShape) {
    std::vector<Vec2> tried(clearShapes.begin(), clearShapes.end());
    tried.push_back(tallShape);
    // Holds one entry for each shape in the order of `tried`, as the second pass looks them up by
    // index.
    std::vector<std::pair<MapView, std::vector<Rect>>> fresh;
    for (const Vec2 shape : tried) {
        SCOPED_TRACE(fmt::format("opened at {}x{}", shape.x, shape.y));
        auto game = TestGame::inLevel(GetParam(), {.screenSize = shape});
        holdEveryStrike(game);
        game.wait(0.5f);
        // The camera takes the view chosen, as it stands.
        EXPECT_EQ(viewOf(game.level()),
                  (MapView{Managers::dataLevel->CameraDefaultPosition, Managers::dataLevel->CameraDefaultSize}));
        // The tall shape is opened and recorded like the others, but its roads may be covered.
        if (shape != tallShape && !stillCovered(GetParam(), shape)) {
            EXPECT_EQ(hiddenOnScreen(game.level()), "");
        }
        // What is drawn is where the game has the bars.
        const std::vector<Rect> places = Managers::engineTower->barsOnScreen();
        for (const auto& [name, rect] : drawnBars(game.level()))
            EXPECT_TRUE(std::ranges::any_of(places, [&](const Rect& place) {
                // Two opposite corners inside one place put the whole rectangle inside it. Half a
                // pixel is allowed on each side for rounding: a bar from 100 to 200 is tested at
                // 100.5 and 199.5.
                return place.contains(rect.min + 0.5f) && place.contains(rect.max - 0.5f);
            })) << name;
        fresh.push_back(openingOf(game));
    }

    const Vec2 usual{1280, 720};
    auto game = TestGame::inLevel(GetParam(), {.screenSize = usual});
    holdEveryStrike(game);
    game.wait(0.5f);
    const auto usualOpening = openingOf(game);
    for (std::size_t shape = 0; shape < tried.size(); ++shape) {
        SCOPED_TRACE(fmt::format("resized to {}x{}", tried[shape].x, tried[shape].y));
        screen().size = tried[shape];
        game.wait(0.5f);
        // Equality is exact, so the opening may depend on the shape alone and not on the one shown
        // before. Going back to the usual size after each shape checks the way back and gives the
        // next one the same start.
        EXPECT_EQ(openingOf(game), fresh[shape]);
        screen().size = usual;
        game.wait(0.5f);
        EXPECT_EQ(openingOf(game), usualOpening);
    }
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so "Level 01"
// becomes "Level_01".
INSTANTIATE_TEST_SUITE_P(EveryLevel, OpeningView, testing::ValuesIn(shippedLevels()), [](const auto& each) {
    std::string name = each.param;
    std::ranges::replace(name, ' ', '_');
    return name;
});

TEST(BattleField, ABarFadesWhileAnEnemyPassesBeneathItAndComesBackOnceItHasPassed) {
    TestBattle battle;
    battle.wait(0.5f);
    Object& towerBar = *battle.level().Panel_Down_Towers;
    // Serves as the control: no enemy is beneath it, so it must stay opaque while the tower bar
    // fades.
    Object& status = *battle.level().Panel_Up->findChild("Status");
    const auto alphaOf = [](Object& bar) { return bar.get<CanvasGroup>().alpha; };
    // The bar's centre is turned from a pixel into a place on the map, so the enemy lands beneath
    // it whatever view the camera has taken.
    const Vec2 under = battle.level().CameraMain->screenToWorld(rectOf(towerBar).worldBounds().centre());
    UnitEnemy& enemy = battle.dummy(under);
    battle.wait(0.5f);
    EXPECT_LE(alphaOf(towerBar), 0.25f);
    EXPECT_EQ(alphaOf(status), 1);

    battle.move(enemy, {0, 0});
    battle.wait(0.5f);
    EXPECT_EQ(alphaOf(towerBar), 1);
}

// Asks isUnderBar about two pixels at the same height, one on the strip and one just past its
// right edge, to show that the closed area follows the drawn width and goes when the strip does.
TEST(BattleField, NoTowerStandsUnderTheWavesStripAsDrawnWhileItShowsAndAnyMayOnceItIsCleared) {
    TestBattle battle;
    // A short word, for a strip much narrower than the room it may take.
    battle.level().label_Info_Wave->text = "Ready";
    battle.wait(0.5f);
    const Camera& camera = *battle.level().CameraMain;
    const Rect strip = rectOf(*battle.level().label_Info_Wave->object().parent()).worldBounds();
    const auto underABar = [&](Vec2 pixel) {
        return Managers::engineTower->isUnderBar(camera.screenToWorld(pixel), 0.1f);
    };
    const Vec2 middle = strip.centre(), beyondItsText{strip.max.x + 30, strip.centre().y};
    // The strip and 30 pixels on either side must fit in the room kept for it. Otherwise the
    // second point would lie outside that room as well, and finding it free would prove nothing
    // about the drawn width.
    ASSERT_LT(strip.width() + 60, bars::infoRoom.x * screen().size.y / Canvas::referenceSize.y);
    EXPECT_TRUE(underABar(middle));
    EXPECT_FALSE(underABar(beyondItsText));

    battle.callWave();
    battle.wait(0.5f);
    // Makes sure that the strip is really gone before the same pixel is asked about again.
    ASSERT_FALSE(battle.level().label_Info_Wave->object().parent()->get<Image>().isLive());
    EXPECT_FALSE(underABar(middle));
}

// Selects a tower at each of the shapes in `shapes` and compares the open panel's rectangle with
// the tower, the roads and the bars, all in screen pixels.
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
            // An end of a road must be in sight wherever the tower stands. The rest of a road
            // matters only within the tower's fire radius, so points farther off may lie under the
            // panel.
            for (const auto& [name, each] : Managers::dataLevel->DictionaryPathLevel)
                for (int lane = 0; lane < each->points2DCount; ++lane) {
                    EXPECT_FALSE(panel.contains(game.onScreen(each->GetPoint(1, lane)))) << name << " ends under it";
                    // Repeated adding of 0.01f gathers rounding errors and may not hit 1 exactly,
                    // so the end is checked on its own above.
                    for (float at = 0; at <= 1; at += 0.01f) {
                        const Vec2 point = each->GetPoint(at, lane);
                        if (distance(point, tower.VirtualPosition) < tower.Dictionary_CurrentValue[key::FireRadius]) {
                            EXPECT_FALSE(panel.contains(game.onScreen(point))) << name << " at " << at;
                        }
                    }
                }
            for (const auto& [name, bar] : drawnBars(game.level())) EXPECT_FALSE(panel.overlaps(bar)) << name;

            // Taking up a strike lets go of the tower, so that its panel stands in the way of no aim.
            game.level().isFirstWave = false;
            game.wait(0.1f);
            // The panel must still be open here, or its being closed after the press would say
            // nothing about the strike.
            ASSERT_TRUE(Managers::engineTower->rightPanelIsEnable());
            const std::string strike = lookUp(game.data().Dictionary_LevelData, level).AvailableStrike.front();
            // The pointer stays down while the panel and the selection are checked, since the
            // strike is being aimed then, and is let go only afterwards.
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
