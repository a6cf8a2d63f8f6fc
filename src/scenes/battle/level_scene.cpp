#include "scenes/battle/level_scene.h"

#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "scenes/battle/battle_bars.h"
#include "scenes/battle/battle_screen.h"
#include "scenes/battle/enemy_templates.h"
#include "scenes/battle/follow.h"
#include "scenes/battle/level_audio.h"
#include "scenes/battle/level_map.h"
#include "scenes/battle/opening_view.h"
#include "scenes/battle/strike_templates.h"
#include "scenes/data_manager_template.h"
#include "towers/engine_tower.h"

namespace ember {
namespace {

/// A manager's object bears the manager's name as its tag.
template <class Manager>
Manager& addManager(const char* name) {
    Object& object = createObject(name);
    object.tag = name;
    return object.add<Manager>();
}

/// A level's view is chosen for 16:9. A narrower window sees higher, so as to lose as little of the width as it can.
MapView designersView(const LevelPlan& plan) {
    const float narrowness = std::max(16.0f / 9 / screen().aspect(), 1.0f);
    return {plan.cameraPosition, std::min(plan.cameraSize * narrowness, plan.size.y / 2)};
}

/// The strike buttons that the level shows: those that it offers, or all of them while it has no record.
int strikeButtonsOf(const std::string& level) {
    const auto& records = Managers::dataManager->Dictionary_LevelData;
    const auto record = records.find(level);
    if (record == records.end()) return static_cast<int>(aimedStrikes.size());
    const auto& offered = record->second.AvailableStrike;
    return static_cast<int>(std::ranges::count_if(
        aimedStrikes, [&](const char* name) { return std::ranges::find(offered, name) != offered.end(); }));
}

/// The interface's screen, in its units, which it fills at its scale.
Vec2 canvasSize() {
    const Vec2 pixels = screen().size;
    return pixels / std::min(pixels.x / Canvas::referenceSize.x, pixels.y / Canvas::referenceSize.y);
}

/// Where a bar stands, as fractions of the screen.
Rect onScreen(const Rect& bar) {
    return {bar.min / canvasSize(), bar.max / canvasSize()};
}

/// The roads' courses.
std::vector<std::vector<Vec2>> coursesOf(const DataLevel& data) {
    std::vector<std::vector<Vec2>> courses;
    constexpr int samples = 1000;
    for (const Ref<PathLevel>& road : data.ListPathLevel) {
        road->Init();
        for (int lane = 0; lane < road->points2DCount; ++lane) {
            std::vector<Vec2>& course = courses.emplace_back();
            for (int step = 0; step <= samples; ++step)
                course.push_back(road->GetPoint(static_cast<float>(step) / samples, lane));
        }
    }
    return courses;
}

/// A movable bar's layout, the wave's strip as wide as the text that it shows first.
Layout sizedLayoutOf(bars::Movable bar, int place, int strikeButtons) {
    Layout layout = bars::layoutOf(bar, place, strikeButtons);
    const EngineLevel& level = *Managers::engineLevel;
    if (bar != bars::Movable::WaveInfo || !level.Dictionary_Lang) return layout;
    // What it says until the first wave is called.
    const auto first = level.Dictionary_Lang->find("PRESS_BUTTON_NEXT_WAVE");
    if (first == level.Dictionary_Lang->end()) return layout;
    const TextLayout text = layOutText(first->second, level.label_Info_Wave->style, Rect::at({0, 0}, bars::infoRoom));
    layout.sizeDelta.x = std::min(text.extent.x + bars::infoPadding, bars::infoRoom.x);
    return layout;
}

/// Where the camera looks now.
MapView viewOf(const Camera& camera) {
    return {Vec2(camera.object().position()), camera.orthographicSize};
}

/// Chooses the opening view and the bars' places for the screen's shape: at a level's start, and again whenever the
/// shape changes, as a fresh start at that shape would, but keeping the view that the player chose where it still
/// fits.
class Opener {
public:
    Opener(const LevelPlan& plan, const DataLevel& data, std::shared_ptr<bars::Arrangement> arrangement)
        : courses_(coursesOf(data)),
          plan_{.size = plan.size, .cameraPosition = plan.cameraPosition, .cameraSize = plan.cameraSize},
          arrangement_(std::move(arrangement)) {}

    /// For the level's start: where the camera will go.
    void open() {
        shape_ = screen().size;
        const MapView view = arrange(designersView(plan_), std::nullopt).view;
        Managers::dataLevel->CameraDefaultPosition = view.centre;
        Managers::dataLevel->CameraDefaultSize = view.size;
        arranged_ = shown_ = view;
    }

    /// Once a frame: chooses again when the screen has changed its shape, and otherwise notes a view that the player
    /// took, or that a saved wave brought.
    void followTheShape() {
        const EngineLevel& level = *Managers::engineLevel;
        if (!level.isStarted() || !level.CameraMain) return;
        Camera& camera = *level.CameraMain;
        if (shape_ == screen().size) {
            // A shake of the camera ends where it began, and that is no view of the player's.
            if (const MapView seen = viewOf(camera); seen != shown_) {
                shown_ = seen;
                playersView_ = seen == arranged_ ? std::nullopt : std::optional(seen);
            }
            return;
        }
        shape_ = screen().size;
        const MapView view = arrange(designersView(plan_), playersView_).view;
        camera.orthographicSize = view.size;
        camera.object().setPosition(view.centre);
        arranged_ = shown_ = viewOf(camera);
    }

private:
    /// The roads, the towers that stand and the bars where they may stand, as the screen shows them now.
    std::pair<Field, std::vector<std::pair<bars::Movable, std::vector<int>>>> fieldNow() const {
        const EngineLevel& level = *Managers::engineLevel;
        Field field{.courses = courses_,
                    .edgeBand = Vec2(bars::entryBand) / canvasSize(),
                    .mapSize = plan_.size,
                    .aspect = screen().aspect()};
        for (const auto& [name, tower] : Managers::engineTower->Dictionary_RuntimeTower)
            if (tower) field.towers.push_back(Vec2(tower->object().position()));
        for (const auto& [bar, layout] : fixedBars(level))
            field.bars.push_back(onScreen(drawnAt(*bar, layout, canvasSize())));
        // A place where a bar would meet one that stands still, as the strike bar at a side too low for it, is none.
        const auto clearOfTheBars = [&](const Rect& place) {
            return std::ranges::none_of(field.bars, [&](const Rect& bar) { return bar.overlaps(place); });
        };
        const int buttons = strikeButtonsOf(level.CurrentLevelName);
        std::vector<std::pair<bars::Movable, std::vector<int>>> places;
        for (const bars::Movable bar : bars::movables) {
            if (bar == bars::Movable::StrikeBar && buttons == 0) continue;
            std::vector<int>& fitting = places.emplace_back(bar, std::vector<int>()).second;
            std::vector<Rect>& choices = field.choices.emplace_back();
            for (int place = 0; place < bars::placesOf(bar); ++place)
                if (const Rect rect =
                        onScreen(drawnAt(movableBar(level, bar), sizedLayoutOf(bar, place, buttons), canvasSize()));
                    clearOfTheBars(rect) || (place == bars::placesOf(bar) - 1 && fitting.empty())) {
                    // On a screen too small for all of it, it keeps its last place.
                    fitting.push_back(place);
                    choices.push_back(rect);
                }
        }
        return {std::move(field), std::move(places)};
    }

    /// The player's view stays as far as the camera may keep it, unless it then hides a tower or a road's end under
    /// a bar that no place of theirs keeps clear.
    Opening arrange(MapView designers, std::optional<MapView> players) {
        const auto [field, places] = fieldNow();
        const std::optional<Opening> kept = players ? openingKeeping(field, *players) : std::nullopt;
        const Opening opening = kept ? *kept : chooseOpeningView(field, players.value_or(designers));
        for (std::size_t bar = 0; bar < places.size(); ++bar)
            arrangement_->places[static_cast<std::size_t>(places[bar].first)] = places[bar].second[opening.places[bar]];
        placeTheBars(*Managers::engineLevel, *arrangement_);
        return opening;
    }

    std::vector<std::vector<Vec2>> courses_;
    /// What the designer chose.
    LevelPlan plan_;
    std::shared_ptr<bars::Arrangement> arrangement_;
    Vec2 shape_{0};
    /// The view last chosen, and the one last seen.
    MapView arranged_;
    MapView shown_;
    std::optional<MapView> playersView_;
};

/// Opens the level where the designer would have it, moved until the roads show clear of the bars, and puts the bars
/// that may move where they hide none of them; and does so again whenever the window changes its shape.
void arrangeOpening(EngineLevel& level, const LevelPlan& plan, const DataLevel& data,
                    std::shared_ptr<bars::Arrangement> arrangement) {
    const auto opener = std::make_shared<Opener>(plan, data, std::move(arrangement));
    level.arrangeOpening = [opener] { opener->open(); };
    follow(level.object(), [opener] { opener->followTheShape(); });
}

DataLevel& addLevelData(const LevelPlan& plan) {
    auto& data = addManager<DataLevel>("DataLevel");
    data.MapSize = plan.size;
    data.SpriteTowerMountNumber = plan.mountVariant;
    data.shadowVector = plan.shadowVector;
    data.CameraDefaultPosition = plan.cameraPosition;
    data.CameraDefaultSize = designersView(plan).size;
    data.CountWaves = plan.waveCount;
    data.GamePlayTimeMax = plan.timeCap;
    data.xml_WaveGenerator = plan.waves;
    data.url_xml_WaveGenerator = plan.waveAddress;
    data.xml_Coefficient = plan.coefficients;
    data.BinaryGrid = plan.buildGrid;
    data.FactorySaveList = plan.saves;
    data.FactoryReplayList = plan.logs;

    for (const LevelPlan::Road& road : plan.roads) {
        auto& path = data.object().addChild(road.name).add<PathLevel>();
        path.PathType = road.kind;
        path.PointsDataList = road.lanes;
        data.ListPathLevel.emplace_back(path);
    }
    return data;
}

SceneRecipe recipeOf(const LevelPlan& plan, const std::string& folder) {
    SceneRecipe recipe{[folder] { buildLevel(readLevelPlan(folder)); },
                       {preloadSprites("towers"), preloadSprites("ui")}};
    for (const auto& layer : {plan.ground, plan.trees, plan.grid})
        recipe.preloads.push_back(preloadPicture(layer.picture));
    if (plan.water) recipe.preloads.push_back(preloadPicture(plan.water->picture));
    return recipe;
}

}  // namespace

void buildLevel(const LevelPlan& plan) {
    createObject("Managers").add<Managers>().DataManagerTemplate = dataManagerTemplate();
    DataLevel& data = addLevelData(plan);
    auto& level = addManager<EngineLevel>("EngineLevel");
    auto& audio = addManager<EngineAudio>("EngineAudio");

    addMap(plan, data, level);
    addSounds(audio);
    const auto arrangement = std::make_shared<bars::Arrangement>();
    addBattleScreen(level, audio, arrangement);
    arrangeOpening(level, plan, data, arrangement);
    addEnemies(level);
}

void registerLevels() {
    for (const std::string& folder : levelFolders()) {
        const LevelPlan plan = readLevelPlan(folder);
        world().addScene(plan.name, recipeOf(plan, folder));
    }
}

}  // namespace ember
