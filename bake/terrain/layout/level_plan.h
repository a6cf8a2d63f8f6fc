#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "terrain/layout/curve.h"
#include "terrain/layout/props.h"

namespace ember {

/// In the order of the tower mounts' variants.
enum class Landscape { meadow, desert, snow, coast, ash };
enum class RoadKind { ground, air, sea };

/// The kind as the game's documents spell it.
constexpr std::string_view pathTypeOf(RoadKind kind) {
    constexpr std::string_view names[] = {"GROUND", "AIR", "SEA"};
    return names[static_cast<int>(kind)];
}

struct Road {
    std::string name;
    RoadKind kind = RoadKind::ground;
    bool paved = false;
    float width = 0;
    int laneCount = 0;
    Curve centre;  ///< from off the map to the base

    /// The points of a lane's spline, evenly spaced, with one more at either end. Lane 0 is the middle one, because
    /// formations are laid out around it.
    Curve lane(int index) const;
};

struct River {
    Curve centre;
    float width = 0;
};

struct Patch {
    vec2 centre;
    float radius = 0;
};

struct PlacedProp {
    std::string name;
    Pose pose;
};

/// A level as its designer laid it out in level.json, with the corners of its lines rounded.
struct LevelPlan {
    std::string name;
    std::string landscapeName;
    Landscape landscape = Landscape::meadow;
    Bounds map;
    std::uint32_t seed = 0;  ///< follows from the name

    vec2 cameraPosition{};
    float cameraSize = 0;
    std::string cameraEffect;
    float timeCap = 0;
    std::string waveAddress;

    std::vector<Road> roads;
    std::vector<River> rivers;  ///< of lava in the ash landscape, like the lakes
    std::vector<Curve> lakes;
    std::vector<Curve> islands;
    std::vector<Curve> plateaus;  ///< a cliff around ground that takes towers
    std::vector<Curve> crags;     ///< bare rock throughout
    std::vector<Patch> forests;
    std::vector<Patch> boulders;
    std::vector<PlacedProp> props;
};

LevelPlan parseLevelPlan(std::string_view text);

}  // namespace ember
