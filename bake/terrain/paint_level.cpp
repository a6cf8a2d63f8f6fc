// Paints a level's pictures: ground, water, trees, the grid overlay and the icon for the level map.
//
// usage: paint_level LEVEL_FOLDER OUTPUT_FOLDER

#include "terrain/paint/painter.h"
#include "terrain/text_file.h"

namespace ember {
namespace {

void paintLevel(const std::filesystem::path& source, const std::filesystem::path& output) {
    const Layout layout = loadLayout(source);

    // Later painters work on the canvas that earlier ones have left, so the order of these calls
    // is part of the picture.
    Canvas ground(layout.plan.map);
    paintLand(ground, layout);
    paintRoads(ground, layout);
    paintCliffs(ground, layout);
    ground.level();
    paintWater(ground, layout);
    paintUndergrowth(ground, layout);
    paintBridges(ground, layout);
    paintProps(ground, layout);

    // The trees get a canvas of their own: it goes into the lighting of the ground and is also lit
    // by itself for a separate picture.
    Canvas trees(layout.plan.map);
    paintTrees(trees, layout);

    const Picture groundPicture = light(ground, paletteOf(layout), &trees);
    const Picture treePicture = light(trees, paletteOf(layout), nullptr);
    // The second argument is the area saved. Ground and grid cover the whole map, trees and water
    // only their own bounds.
    savePicture(groundPicture, layout.plan.map, output / "ground.jpg");
    savePicture(treePicture, layout.treeBounds(), output / "trees.png");
    savePicture(paintGlints(layout), layout.waterBounds(), output / "water.png");
    savePicture(paintGridOverlay(layout), layout.plan.map, output / "grid.png");

    const Picture icon = paintIcon(layout, groundPicture, treePicture);
    savePicture(icon, icon.bounds, output / "icon.jpg");
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) try {
    // `argc` counts the program's name too, so two folders make 3. `reject` throws, and the
    // handler below turns that into a message and exit code 1.
    if (argc != 3) ember::reject("usage: paint_level LEVEL_FOLDER OUTPUT_FOLDER");
    ember::paintLevel(argv[1], argv[2]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
