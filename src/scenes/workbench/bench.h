#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace ember {

class Camera;

/// What every workbench scene starts with: a camera over a squared sheet, and a canvas with the scene's caption.
struct Bench {
    Camera& camera;
    Object& canvas;

    /// Something to look at: a sprite in the world.
    Object& addProp(std::string_view sprite, Vec2 position = {}) const;
    /// The next in a row of buttons along the bottom edge.
    void addAction(const std::string& caption, std::function<void()> action) const;
    /// A line in the middle of the screen that is written anew every frame.
    void addReadout(std::function<std::string()> text) const;
};

struct Exhibit {
    std::string name;
    std::string caption;
    std::function<void(const Bench&)> build;
};

using Exhibits = std::vector<Exhibit>;

Exhibits toolExhibits(const std::filesystem::path& image);
Exhibits trialExhibits();
Exhibits cameraExhibits();
Exhibits effectExhibits();
Exhibits interfaceExhibits();
Exhibit inventoryExhibit();
Exhibit showcaseExhibit();

/// Keeps an object going around the origin, facing its way.
void sendInCircles(Object& object, float radius);

}  // namespace ember
