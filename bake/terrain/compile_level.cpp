// Bakes all of a level but its pictures: its description for the scene builder, its build grid and its documents.
//
// usage: compile_level LEVEL_FOLDER ENEMY_TABLE OUTPUT_FOLDER

#include <nlohmann/json.hpp>

#include "terrain/layout/layout.h"
#include "terrain/text_file.h"
#include "terrain/wave_script.h"
#include "tools/grid_packer.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A cell is 1 only where clearance() is above zero, so a point exactly on an edge counts as taken.
// A map 64 wide and 40 high gets a raster 64 units on each side.
std::string buildGridOf(const Layout& layout) {
    // The grid is always square; the rows above a lower map stay clear.
    const Bounds& map = layout.plan.map;
    Raster<std::uint8_t> cells({map.low, map.low + map.size().x}, Layout::cellsPerUnit);
    cells.forEach(map, [&](int i, vec2 p) { cells[i] = p.y < map.high.y && layout.clearance(p) > 0; });
    const std::vector<std::uint8_t> bytes = packGrid(cells.values, cells.width, cells.height);
    return {bytes.begin(), bytes.end()};
}

// Takes the level's name from the last part of the output folder: with out/bay, grid.bytes becomes
// levels/bay/grid.bytes. The folder must come without a trailing slash, because filename() is
// empty then and the name drops out of the path.
std::string resourcePath(const fs::path& output, const fs::path& file) {
    return "levels" / output.filename() / file;
}

Json pairOf(vec2 value) {
    return {value.x, value.y};
}

Json layersOf(const Layout& layout, const fs::path& output) {
    Json layers;
    const auto add = [&](const fs::path& picture, const Bounds& area) {
        // A level without water or trees gets no entry for that layer, so a reader must not count
        // on either key.
        if (area.empty()) return;
        layers[picture.stem().string()] = {{"picture", resourcePath(output, picture)},
                                           {"centre", pairOf(area.centre())},
                                           {"size", pairOf(area.size())}};
    };
    add("ground.jpg", layout.plan.map);
    add("water.png", layout.waterBounds());
    add("trees.png", layout.treeBounds());
    add("grid.png", layout.plan.map);
    return layers;
}

Json roadsOf(const LevelPlan& plan) {
    Json roads;
    for (const Road& road : plan.roads) {
        Json lanes;
        for (int lane = 0; lane < road.laneCount; ++lane) {
            std::vector<std::string> points;
            // The points 1,2 and 3.5,-4 become 1.000;2.000|3.500;-4.000.
            for (const vec2 p : road.lane(lane)) points.push_back(fmt::format("{:.3f};{:.3f}", p.x, p.y));
            lanes.push_back(fmt::to_string(fmt::join(points, "|")));
        }
        roads.push_back({{"name", road.name}, {"kind", pathTypeOf(road.kind)}, {"lanes", lanes}});
    }
    return roads;
}

/// Copies the saved waves or action logs that a level ships, and returns their resource paths.
std::vector<std::string> ship(const fs::path& source, const fs::path& output, const fs::path& folder) {
    std::vector<std::string> paths;
    // Runs before the check for a source folder, so the output folder exists even when the level
    // ships nothing.
    fs::create_directories(output / folder);
    if (!fs::exists(source / folder)) return paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(source / folder)) {
        const fs::path& file = entry.path();
        writeFile(output / folder / file.filename(), readFile(file));
        paths.push_back(resourcePath(output, folder / file.filename()));
    }
    // A directory is listed in no particular order; sorting makes the same sources give the same
    // level.json.
    std::ranges::sort(paths);
    return paths;
}

// Reads the layout, the roster and the wave script before the first write, so a source they reject
// leaves the output as it was. The script comes last because it is read against the roads and the
// roster.
void compileLevel(const fs::path& source, const fs::path& enemyTable, const fs::path& output) {
    // Indexed by the Landscape value, so a new landscape needs an entry at the same position here.
    constexpr const char* weathers[] = {"leaves", "sand", "snow", "spray", "embers"};  // by landscape
    constexpr vec2 awayFromTheSun(1.5f, -1.5f);

    const Layout layout = loadLayout(source);
    const LevelPlan& plan = layout.plan;
    const Roster roster = within(enemyTable, [&] { return parseRoster(readFile(enemyTable)); });
    const fs::path script = source / "waves.txt";
    const WaveScript waves = within(script, [&] { return WaveScript(readFile(script), plan.roads, roster); });

    const auto write = [&](const char* file, const std::string& contents) {
        writeFile(output / file, contents);
        return resourcePath(output, file);
    };
    // A braced list is evaluated from first to last, so building this object also writes the grid,
    // the two documents and the shipped files, and stores the path of each.
    const Json level = {
        {"name", plan.name},
        {"landscape", plan.landscapeName},
        {"size", pairOf(plan.map.size())},
        {"mountVariant", static_cast<int>(plan.landscape)},
        {"shadowVector", pairOf(awayFromTheSun)},
        {"waveCount", waves.waveCount()},
        {"timeCap", plan.timeCap},
        {"waveAddress", plan.waveAddress},
        {"camera", {{"position", pairOf(plan.cameraPosition)}, {"size", plan.cameraSize}}},
        {"cameraEffect", plan.cameraEffect},
        {"weather", weathers[static_cast<int>(plan.landscape)]},
        {"layers", layersOf(layout, output)},
        {"buildGrid", write("grid.bytes", buildGridOf(layout))},
        {"waves", write("waves.xml", waves.waveDocument())},
        {"coefficients", write("coefficients.xml", waves.coefficientDocument())},
        {"roads", roadsOf(plan)},
        {"saves", ship(source, output, "saves")},
        {"logs", ship(source, output, "logs")},
    };
    // Goes last, when the grid, documents and shipped files it names are in place.
    write("level.json", level.dump(1));
}

}  // namespace
}  // namespace ember

// The try covers the whole body, so bad usage and faulty sources alike end as a message on stderr
// and exit code 1.
int main(int argc, char** argv) try {
    if (argc != 4) ember::reject("usage: compile_level LEVEL_FOLDER ENEMY_TABLE OUTPUT_FOLDER");
    ember::compileLevel(argv[1], argv[2], argv[3]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
