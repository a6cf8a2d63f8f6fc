#include "scenes/battle/level_scene.h"

#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/device/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "scenes/battle/battle_bars.h"
#include "scenes/battle/battle_screen.h"
#include "scenes/battle/enemy_templates.h"
#include "scenes/battle/level_audio.h"
#include "scenes/battle/level_map.h"
#include "scenes/battle/opening_view.h"
#include "scenes/battle/strike_templates.h"
#include "scenes/data_manager_template.h"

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
float openingViewSize(const LevelPlan& plan) {
    const float narrowness = std::max(16.0f / 9 / screen().aspect(), 1.0f);
    return std::min(plan.cameraSize * narrowness, plan.size.y / 2);
}

/// The strike buttons that the level shows: those that it offers.
int strikeButtonsOf(const LevelPlan& plan) {
    if (!Managers::dataManager) return static_cast<int>(aimedStrikes.size());
    const auto& records = Managers::dataManager->Dictionary_LevelData;
    const auto record = records.find(plan.name);
    if (record == records.end()) return static_cast<int>(aimedStrikes.size());
    const auto& offered = record->second.AvailableStrike;
    return static_cast<int>(std::ranges::count_if(
        aimedStrikes, [&](const char* name) { return std::ranges::find(offered, name) != offered.end(); }));
}

/// The bars as fractions of the screen, which the interface fills at its scale.
std::vector<Rect> barsOnScreen(const LevelPlan& plan) {
    const Vec2 pixels = screen().size;
    const Vec2 canvas = pixels / std::min(pixels.x / Canvas::referenceSize.x, pixels.y / Canvas::referenceSize.y);
    std::vector<Rect> bars = bars::barPlaces(canvas, strikeButtonsOf(plan));
    for (Rect& bar : bars) bar = {bar.min / canvas, bar.max / canvas};
    return bars;
}

/// Where the designer would have the level open, moved until the roads show clear of the bars.
MapView openingView(const LevelPlan& plan, const DataLevel& data) {
    Field field{.bars = barsOnScreen(plan), .mapSize = plan.size, .aspect = screen().aspect()};
    constexpr int samples = 150;
    for (const Ref<PathLevel>& road : data.ListPathLevel) {
        road->Init();
        for (int lane = 0; lane < road->points2DCount; ++lane) {
            std::vector<Vec2>& course = field.courses.emplace_back();
            for (int step = 0; step <= samples; ++step)
                course.push_back(road->GetPoint(static_cast<float>(step) / samples, lane));
        }
    }
    return chooseOpeningView(field, {plan.cameraPosition, openingViewSize(plan)});
}

DataLevel& addLevelData(const LevelPlan& plan) {
    auto& data = addManager<DataLevel>("DataLevel");
    data.MapSize = plan.size;
    data.SpriteTowerMountNumber = plan.mountVariant;
    data.shadowVector = plan.shadowVector;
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
    const MapView opening = openingView(plan, data);
    data.CameraDefaultPosition = opening.centre;
    data.CameraDefaultSize = opening.size;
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
    addBattleScreen(level, audio);
    addEnemies(level);
}

void registerLevels() {
    for (const std::string& folder : levelFolders()) {
        const LevelPlan plan = readLevelPlan(folder);
        world().addScene(plan.name, recipeOf(plan, folder));
    }
}

}  // namespace ember
