/*
 * Builds the workbench scenes for the tools. toolExhibits pairs a name and a caption with a build
 * function, which gets a finished Bench and puts a tool's component on a new object. The builders
 * pass nothing to one another; three of them set the overlay's selection to the object they made.
 * Sample pictures are drawn by ellipse and put on the screen by show.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay.h"
#include "engine/render/polygon_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "scenes/layers.h"
#include "scenes/skin.h"
#include "scenes/workbench/bench.h"
#include "tools/atlas/sp_atlas.h"
#include "tools/create_mesh_from_pc2d.h"
#include "tools/generate_level.h"
#include "tools/mask_writers.h"
#include "tools/paths/draw_path.h"
#include "tools/paths/path_manager.h"
#include "tools/paths/unit_enemy_move.h"

namespace ember {
namespace {

// Scales the centre of a pixel to the unit square and colours it when it lies within 0.5 of the
// middle, so the shape stretches to all four sides. In a 4 x 2 picture, pixel (0, 0) has its
// centre at (0.125, 0.25), about 0.45 from the middle, and is coloured.
SpPixels ellipse(int width, int height, Pixel color) {
    SpPixels picture(width, height);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            if (length((Vec2(x, row) + 0.5f) / Vec2(width, height) - 0.5f) < 0.5f) picture.at(x, row) = color;
    return picture;
}

void show(const Bitmap& picture) {
    constexpr float side = 12;
    // The longer side becomes 12 units and the other follows in proportion: 1024 x 768 gives 12 x
    // 9.
    const Vec2 size = Vec2(picture.width(), picture.height()) * side /
                      static_cast<float>(std::max(picture.width(), picture.height()));
    const Sprite sprite({.texture = std::make_shared<Texture>(picture), .size = size});
    createObject("Picture", {0, -0.8f}).add<SpriteRenderer>(sprite, layer::groundUnits);
}

template <class Writer>
auto packing(const std::filesystem::path& image, int sampleHeight) {
    // Copies the path and the height, because the builder runs when its scene is built, long after
    // toolExhibits has returned.
    return [=](const Bench&) {
        auto& writer = createObject("Packer").add<Writer>();
        // sampleHeight matters just for the sample. A loaded image goes to the writer as
        // Bitmap::load returns it.
        writer.texture = image.empty() ? ellipse(1024, sampleHeight, {143, 220, 95, 255}) : Bitmap::load(image);
        show(writer.texture);
    };
}

void buildGenerator(const Bench& bench) {
    makeFolder("Assets");
    createObject("Generator").add<GenerateLevel>();
    // Completes the exhibit's caption, which breaks off after "tables to", with the full path of
    // the folder.
    bench.addReadout([] { return std::filesystem::absolute("Assets").string(); });
}

void buildFilledOutline(const Bench&) {
    Object& shape = createObject("Shape");
    // One path of nine corners, counter-clockwise and concave: the notches at (3, -1) and (-3, -2)
    // would be covered by a plain fan of triangles from the first corner.
    shape.add<PolygonCollider>().paths = {
        {{-7, -5}, {7, -5}, {6, 3}, {3, 5}, {3, -1}, {0, 2}, {-3, -2}, {-4, 4}, {-8, 2}}};
    shape.add<MeshFilter>();
    shape.add<MeshRenderer>().material = makeMaterial({.color = skin::good.withAlpha(0.6f)});
    // Added last, so that the tool finds the collider, the filter and the material in place
    // whenever it first looks.
    shape.add<CreateMeshFromPC2D>();
    overlay().selected = shape;
}

void buildPathPreview(const Bench& bench) {
    // Replaces the framing of setUpBench, whose orthographicSize of 8 would show the path much
    // smaller.
    bench.camera.object().setPosition({3.2f, 2.8f});
    bench.camera.orthographicSize = 3.5f;
    overlay().selected = createObject("Path").add<DrawPath>().object();
}

void buildMover(const Bench& bench) {
    Object& paths = createObject("Paths").add<WaypointManager>().object();
    auto& path = paths.addChild("Path").add<PathManager>();
    path.pointsEqual = {{-15, -4}, {-11, -4}, {-7, 2}, {-2, 3}, {1, -3}, {7, -4}, {11, 2}, {15, 2}};
    // The first and last points get no child. With eight points last is 6, so point 1 becomes
    // "WaypointStart", 2 to 5 "Waypoint" and 6 "WaypointEnd". The size is unsigned: with fewer
    // than two points last would wrap round to a huge number.
    for (std::size_t i = 1, last = path.pointsEqual.size() - 2; i <= last; ++i)
        path.object().addChild(i == 1 ? "WaypointStart" : i == last ? "WaypointEnd" : "Waypoint", path.pointsEqual[i]);
    overlay().selected = paths;
    bench.addProp("enemies/tank_light").add<UnitEnemyMove>().pathManager = path;
}

void buildAtlas(const Bench&) {
    SpAtlas atlas{.forceSquare = true};
    const auto shade = [] { return static_cast<std::uint8_t>(rng().range(90, 256)); };
    for (int i = 0; i < 70; ++i) {
        const int width = rng().range(12, 90);
        atlas.add(std::to_string(i), ellipse(width, rng().range(12, 90), {shade(), shade(), shade(), 255}));
    }
    // Comes after the last add and before show, which reads the packed texture.
    atlas.rebuild();
    show(atlas.texture);
}

}  // namespace

Exhibits toolExhibits(const std::filesystem::path& image) {
    return {
        {"CreateBinaryData", "Packs a 1024 x 1024 image into the data folder's !EditorFiles/BinaryGrid.bytes",
         packing<CreateBinaryData>(image, 1024)},
        {"test", "Packs a 1024 x 768 image into the data folder's byteGrid.bin", packing<test>(image, 768)},
        {"GenerateLevel", "Writes random wave and road tables to", buildGenerator},
        {"CreateMeshFromPC2D", "Fills a collider's outline with triangles", buildFilledOutline},
        {"DrawPath", "Previews a traced path", buildPathPreview},
        {"UnitEnemyMove", "Drives along a PathManager's path in 25 seconds", buildMover},
        {"SpAtlas", "Packs random shapes into one texture", buildAtlas},
    };
}

}  // namespace ember
