#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_define.h"
#include "engine/base/math.h"
#include "engine/storage/text_asset.h"

namespace ember {

/// All that a level's baked folder says. Lengths are in world units, and the map is centred on the origin.
struct LevelPlan {
    /// A picture that is stretched over a part of the map.
    struct Layer {
        std::string picture;
        Rect area;
    };

    struct Road {
        std::string name;
        PATH_TYPE kind{};
        /// Each as "x;y|x;y|...".
        std::vector<std::string> lanes;
    };

    /// How the camera answers a burst of explosions.
    enum class CameraEffect { None, Slow, ShakeOrSlow };

    /// The level's key, and the name of its scene.
    std::string name;
    Vec2 size{0};
    int mountVariant = 0;
    Vec2 shadowVector{0};
    std::string weather;
    Layer ground, trees, grid;
    std::optional<Layer> water;

    Vec2 cameraPosition{0};
    float cameraSize = 0;
    CameraEffect cameraEffect{};

    std::vector<Road> roads;
    int waveCount = 0;
    float timeCap = 0;
    std::string waveAddress;
    TextAsset buildGrid, waves, coefficients;
    std::vector<TextAsset> saves, logs;
};

constexpr auto memberNames(LevelPlan::CameraEffect) {
    return std::array{"none", "slow", "shake-or-slow"};
}

/// The baked levels' folders, such as "levels/level-01", sorted.
std::vector<std::string> levelFolders();
LevelPlan readLevelPlan(const std::string& folder);

}  // namespace ember
