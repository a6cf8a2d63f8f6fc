/*
 * Finds the folders under "levels" that hold a plan file and turns such a file into a LevelPlan.
 * Registration reads each plan for its scene's name and preloads, and the recipe reads the file
 * again from the folder when the scene is built.
 */
#include "scenes/battle/level_plan.h"

#include <algorithm>
#include <filesystem>

#include "engine/format/enum_names.h"
#include "engine/format/json.h"
#include "engine/storage/resources.h"

namespace ember {
namespace {

constexpr char planFile[] = "/level.json";

Vec2 vectorFrom(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

// The file gives a centre and a size: centre [0, 0] with size [20, 10] covers x from -10 to 10 and
// y from -5 to 5.
LevelPlan::Layer layerFrom(const Json& layer) {
    return {layer.at("picture"), Rect::around(vectorFrom(layer.at("centre")), vectorFrom(layer.at("size")))};
}

TextAsset assetFrom(const Json& path) {
    return resources().textAsset(path.get<std::string>());
}

}  // namespace

std::vector<std::string> levelFolders() {
    std::vector<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(resources().path("levels"))) {
        const std::string folder = "levels/" + entry.path().filename().string();
        // A folder without a plan file is passed over.
        if (resources().exists(folder + planFile)) folders.push_back(folder);
    }
    // Directory iteration has no specified order. The sort compares characters, so "level-10"
    // would come before "level-2"; padded numbers such as "level-02" keep their numeric order.
    std::ranges::sort(folders);
    return folders;
}

LevelPlan readLevelPlan(const std::string& folder) {
    const Json json = parseJson(resources().text(folder + planFile), folder + planFile);
    const Json& layers = json.at("layers");
    // Designated initialisers must follow the order of the struct's members. Water, roads, saves
    // and logs start empty here and are filled below.
    LevelPlan plan{.name = json.at("name"),
                   .size = vectorFrom(json.at("size")),
                   .mountVariant = json.at("mountVariant"),
                   .shadowVector = vectorFrom(json.at("shadowVector")),
                   .weather = json.at("weather"),
                   .ground = layerFrom(layers.at("ground")),
                   .trees = layerFrom(layers.at("trees")),
                   .grid = layerFrom(layers.at("grid")),
                   .cameraPosition = vectorFrom(json.at("camera").at("position")),
                   .cameraSize = json.at("camera").at("size"),
                   .cameraEffect = toEnum<LevelPlan::CameraEffect>(json.at("cameraEffect").get<std::string>()),
                   .waveCount = json.at("waveCount"),
                   .timeCap = json.at("timeCap"),
                   .waveAddress = json.at("waveAddress"),
                   .buildGrid = assetFrom(json.at("buildGrid")),
                   .waves = assetFrom(json.at("waves")),
                   .coefficients = assetFrom(json.at("coefficients"))};
    // The one optional key: without it plan.water stays empty, and the map gets neither the water
    // layer nor its preload.
    if (layers.contains("water")) plan.water = layerFrom(layers.at("water"));
    // The file's order is kept, and addLevelData lists the paths in that same order.
    for (const Json& road : json.at("roads"))
        plan.roads.push_back(
            {road.at("name"), toEnum<PATH_TYPE>(road.at("kind").get<std::string>()), road.at("lanes")});
    for (const Json& save : json.at("saves")) plan.saves.push_back(assetFrom(save));
    for (const Json& log : json.at("logs")) plan.logs.push_back(assetFrom(log));
    return plan;
}

}  // namespace ember
