#include "scenes/battle/level_scene.h"

#include "core/data_level.h"
#include "core/managers.h"
#include "engine/device/screen.h"
#include "engine/scene/scene.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "scenes/battle/battle_screen.h"
#include "scenes/battle/enemy_templates.h"
#include "scenes/battle/level_audio.h"
#include "scenes/battle/level_map.h"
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

DataLevel& addLevelData(const LevelPlan& plan) {
    auto& data = addManager<DataLevel>("DataLevel");
    data.MapSize = plan.size;
    data.SpriteTowerMountNumber = plan.mountVariant;
    data.shadowVector = plan.shadowVector;
    data.CameraDefaultPosition = plan.cameraPosition;
    data.CameraDefaultSize = openingViewSize(plan);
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
