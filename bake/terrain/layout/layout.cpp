/*
 * Turns a level plan into distance fields and lists of the things that stand on the map. The
 * constructor lays roads, then water and rock, then props, then scattered rocks and trees, and
 * later steps read the fields that earlier ones left. The fields share one shape, so a cell index
 * means the same place in each. One Dice, seeded by the plan, feeds the random steps, so an extra
 * throw changes the rocks and trees that follow it. Afterwards cliff() and clearance() combine the
 * fields to answer for single points.
 */
#include "terrain/layout/layout.h"

#include "terrain/text_file.h"

namespace ember {
namespace {

constexpr float fieldDensity = 8;

/// Something that stands this close to another is on the same spot.
constexpr float sameSpot = 1.5f;

// Starts at farAway everywhere, so a level with no lakes or crags needs no special case.
Field emptyField(const LevelPlan& plan) {
    return {plan.map, fieldDensity, farAway};
}

Field areasOf(const LevelPlan& plan, const std::vector<Curve>& outlines) {
    Field field = emptyField(plan);
    for (const Curve& outline : outlines) addArea(field, outline);
    return field;
}

void roughen(Field& field, vec2 origin, float amount) {
    field.forEach([&](int i, vec2 p) { field[i] += amount * fractal(p * 0.25f + origin, 4); });
}

// Cells beyond the box, 2 units outside the patch, are not touched. The checks that read these
// fields ask for distances well under 2; a larger one would need a wider box.
void addPatch(Field& field, const Patch& patch) {
    field.forEach(Bounds::around(patch.centre, patch.radius + 2),
                  [&](int i, vec2 p) { field[i] = glm::min(field[i], glm::distance(p, patch.centre) - patch.radius); });
}

// Air roads enter neither field, so towers and trees may stand below them. Boat lanes count as
// traffic but not as road, which lets checkLanes() find a ground road across a lane.
void layRoads(Layout& layout) {
    layout.road = layout.traffic = emptyField(layout.plan);
    for (const Road& road : layout.plan.roads) {
        if (road.kind == RoadKind::ground) addBand(layout.road, road.centre, road.width / 2);
        if (road.kind != RoadKind::air) addBand(layout.traffic, road.centre, road.width / 2);
    }
}

void layLand(Layout& layout) {
    const LevelPlan& plan = layout.plan;
    layout.water = areasOf(plan, plan.lakes);
    const Field islands = areasOf(plan, plan.islands);
    // Cuts the islands out: 5 deep in a lake and 3 within an island gives max(-5, 3) = 3, dry
    // land. Rivers are added afterwards and so run through islands too.
    islands.forEach([&](int i, vec2) { layout.water[i] = glm::max(layout.water[i], -islands[i]); });
    for (const River& river : plan.rivers) addBand(layout.water, river.centre, river.width / 2);
    roughen(layout.water, layout.noiseOrigin, 0.85f);

    layout.plateau = areasOf(plan, plan.plateaus);
    layout.crag = areasOf(plan, plan.crags);
    // The cut comes after the roughening, or noise could push rock back over a road. At the road's
    // edge, where traffic is 0, the value is at least 0.5, so rock starts about half a unit away.
    for (Field* rock : {&layout.plateau, &layout.crag}) {
        roughen(*rock, -layout.noiseOrigin, 1.2f);
        // Roads are cut through rock that was drawn across them.
        rock->forEach([&](int i, vec2) { (*rock)[i] = glm::max((*rock)[i], 0.5f - layout.traffic[i]); });
    }
}

/// A base where ground roads end and a harbour where boat lanes do, each facing the first road that leads to it.
std::vector<PlacedProp> destinationsOf(const LevelPlan& plan) {
    std::vector<PlacedProp> destinations;
    // Air comes last, when the bases and harbours of the other roads are known; an air road must
    // end within sameSpot of one.
    for (const RoadKind kind : {RoadKind::ground, RoadKind::sea, RoadKind::air}) {
        for (const Road& road : plan.roads) {
            const Pose end{road.centre.back(), directionAt(road.centre, road.centre.size() - 1)};
            const auto isThere = [&](const PlacedProp& prop) { return glm::distance(prop.pose.at, end.at) < sameSpot; };
            if (road.kind != kind || std::ranges::any_of(destinations, isThere)) continue;
            if (kind == RoadKind::air)
                reject("road \"{}\" ends at {},{}, where no base is", road.name, end.at.x, end.at.y);
            destinations.push_back({kind == RoadKind::sea ? "harbour" : "base", end});
        }
    }
    return destinations;
}

void build(Layout& layout, const std::vector<Solid>& solids) {
    for (const Solid& solid : solids) {
        layout.solids.push_back(solid);
        // Solids that do not block towers stay out of the field but are still listed, and
        // plantTrees() checks that list itself.
        if (!solid.blocksTowers()) continue;
        layout.obstacle.forEach(Bounds::around(solid.pose.at, glm::length(solid.size) / 2 + 2), [&](int i, vec2 p) {
            layout.obstacle[i] = glm::min(layout.obstacle[i], solid.distance(p));
        });
    }
}

void checkLanes(const Layout& layout) {
    for (const Road& road : layout.plan.roads) {
        if (road.kind == RoadKind::air) continue;
        for (int lane = 0; lane < road.laneCount; ++lane) {
            for (const vec2 p : road.lane(lane)) {
                // Lanes begin off the map, where nothing is checked. Comparing with one corner is
                // enough because the map is centred on the origin.
                if (glm::any(glm::greaterThan(glm::abs(p), layout.plan.map.high))) continue;
                const auto refuse = [&](const char* what) {
                    reject("road \"{}\" runs {} at {:.0f},{:.0f}", road.name, what, p.x, p.y);
                };
                if (layout.obstacle(p) < 0.7f) refuse("into a prop");
                if (road.kind == RoadKind::sea && layout.water(p) > -0.9f) refuse("aground");
                if (road.kind == RoadKind::sea && layout.road(p) < 0.9f) refuse("into a bridge");
            }
        }
    }
}

/// How deep a point lies within the nearest patch, whose edge is ragged; negative outside.
float depthIn(const std::vector<Patch>& patches, vec2 point) {
    float depth = -farAway;
    for (const Patch& patch : patches) depth = glm::max(depth, patch.radius - glm::distance(point, patch.centre));
    return depth + 1.6f * noise(point * 0.35f);
}

void scatterRocks(Layout& layout, Dice& dice) {
    const vec2 size = layout.plan.map.size();
    for (int attempt = 0; attempt < size.x * size.y * 2; ++attempt) {
        const vec2 p = dice.inBox(size);
        const bool heaped = depthIn(layout.plan.boulders, p) > 0;
        const bool fallen = std::abs(glm::min(layout.plateau(p), layout.crag(p)) - 0.1f) < 0.4f && dice.chance(0.5f);
        const bool washed = std::abs(layout.water(p) + 0.2f) < 0.45f && noise(p * 0.2f + layout.noiseOrigin) > 0.15f;
        if (!heaped && !fallen && !washed) continue;

        // Squaring the luck favours small stones: 0.5 gives a radius of 0.575 in a heap, where the
        // range is 0.3 to 1.4.
        const float luck = dice.between(0, 1);
        const Patch rock{p, heaped ? 0.3f + luck * luck * 1.1f : 0.18f + luck * luck * 0.45f};
        if (layout.traffic(p) < rock.radius + 0.5f || layout.obstacle(p) < rock.radius * 0.45f) continue;
        layout.rocks.push_back(rock);
        // Entered at once, so that the next rock keeps its distance from this one and no tower can
        // stand on it.
        addPatch(layout.obstacle, rock);
    }
}

/// Woods grow where the plan says, and by themselves where no tower would reach a road.
void plantTrees(Layout& layout, Dice& dice) {
    constexpr float wildness[] = {0.1f, -0.42f, 0.05f, 0, -0.2f};  // by landscape
    const vec2 size = layout.plan.map.size();
    for (int attempt = 0; attempt < size.x * size.y * 3; ++attempt) {
        const vec2 p = dice.inBox(size + 1.f);
        // Reaches 1 at 11.5 units, just short of farAway, where the traffic field stops counting.
        const float remoteness = fade(6.5f, 11.5f, layout.traffic(p));
        const float wild =
            fractal(p * 0.13f - layout.noiseOrigin, 3) + wildness[static_cast<int>(layout.plan.landscape)];
        // Outside the plan's forests, the noise must reach 1.2 near a road, 0.6 at 9 units and 0
        // in the remotest parts.
        if (depthIn(layout.plan.forests, p) < 0 && wild < 1.2f * (1 - remoteness)) continue;

        const Patch tree{p, dice.between(0.65f, 1.5f)};
        const auto inTheWay = [&](const Solid& solid) { return solid.distance(p) < tree.radius * 0.7f; };
        // Crowns may overlap: a tree's centre need only lie 0.3 of its radius beyond the older
        // ones.
        if (layout.traffic(p) < tree.radius + 0.5f || layout.water(p) < 0.7f || layout.cliff(p) < 0.3f ||
            layout.obstacle(p) < 0.3f || layout.canopy(p) < tree.radius * 0.3f ||
            std::ranges::any_of(layout.solids, inTheWay)) {
            continue;
        }
        layout.trees.push_back(tree);
        addPatch(layout.canopy, tree);
    }
}

Bounds wholeUnitsWithin(const Bounds& area, const Bounds& map) {
    // Rounds outwards before clipping: -3.2 to 5.1 becomes -4 to 6.
    return {glm::max(glm::floor(area.low), map.low), glm::min(glm::ceil(area.high), map.high)};
}

}  // namespace

Layout::Layout(LevelPlan levelPlan, const PropCatalogue& catalogue) : plan(std::move(levelPlan)) {
    Dice dice(plan.seed);
    noiseOrigin = dice.inBox(vec2(200));
    obstacle = canopy = emptyField(plan);

    layRoads(*this);
    layLand(*this);
    for (const PlacedProp& prop : plan.props) build(*this, catalogue.place(prop.name, prop.pose));
    // Must run before the bases and harbours are built, since the lanes end in those and would be
    // refused.
    checkLanes(*this);
    for (const PlacedProp& prop : destinationsOf(plan)) build(*this, catalogue.place(prop.name, prop.pose));
    std::ranges::stable_partition(solids, [](const Solid& solid) { return solid.top == 0; });  // paint goes on first
    scatterRocks(*this, dice);
    plantTrees(*this, dice);
}

float Layout::cliff(vec2 point) const {
    // Turns the plateau into a ring 1.9 wide: 0.95 inside the foot gives -0.95, the middle of the
    // face, while 3 inside gives 1.1, open ground on top.
    return glm::min(crag(point), std::abs(plateau(point) + cliffWidth / 2) - cliffWidth / 2);
}

float Layout::clearance(vec2 point) const {
    // The least distance decides. Water counts from 0.2 outside its edge, so a point 0.1 from the
    // shore gives -0.1 and takes no tower.
    return std::min({road(point), water(point) - 0.2f, cliff(point), obstacle(point), canopy(point)});
}

Bounds Layout::treeBounds() const {
    Bounds area;
    for (const Patch& tree : trees) area.include(Bounds::around(tree.centre, tree.radius * 1.3f));
    return wholeUnitsWithin(area, plan.map);
}

Bounds Layout::waterBounds() const {
    Bounds area;
    water.forEach([&](int i, vec2 p) {
        if (water[i] < 0) area.include(Bounds::around(p, 0.1f));
    });
    return wholeUnitsWithin(area, plan.map);
}

Layout loadLayout(const std::filesystem::path& folder) {
    // The folder must come without a trailing slash, or parent_path() is the folder itself and
    // props.txt is looked for beside level.json.
    const std::filesystem::path props = folder.parent_path() / "props.txt", level = folder / "level.json";
    const PropCatalogue catalogue = within(props, [&] { return PropCatalogue(readFile(props)); });
    return within(level, [&] { return Layout(parseLevelPlan(readFile(level)), catalogue); });
}

}  // namespace ember
