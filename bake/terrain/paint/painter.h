#pragma once

#include <glm/vec4.hpp>

#include <filesystem>

#include "terrain/layout/layout.h"
#include "terrain/paint/canvas.h"
#include "terrain/paint/palette.h"

namespace ember {

/// Colours with straight alpha, 0 to 1.
using Picture = Raster<glm::vec4>;

// The coats of the ground picture, in the order in which they go on.
void paintLand(Canvas& canvas, const Layout& layout);
void paintRoads(Canvas& canvas, const Layout& layout);
void paintCliffs(Canvas& canvas, const Layout& layout);
void paintWater(Canvas& canvas, const Layout& layout);
void paintUndergrowth(Canvas& canvas, const Layout& layout);
void paintBridges(Canvas& canvas, const Layout& layout);
void paintProps(Canvas& canvas, const Layout& layout);

void paintTrees(Canvas& canvas, const Layout& layout);

/// The canvas in the sun from the upper left, with its own shadows and those of whatever is `overhead`.
Picture light(const Canvas& canvas, const Palette& palette, const Canvas* overhead);

/// The sparkle that the game sways over the still water. It keeps clear of shores and bridges by more than the sway.
Picture paintGlints(const Layout& layout);

/// What the player sees while placing a tower: a grid on building ground and a red wash on the rest.
Picture paintGridOverlay(const Layout& layout);

Picture paintIcon(const Layout& layout, const Picture& ground, const Picture& trees);

/// Writes a part of the picture as JPEG or PNG, by the file's ending. An empty part gives a single clear pixel.
void savePicture(const Picture& picture, const Bounds& part, const std::filesystem::path& path);

}  // namespace ember
