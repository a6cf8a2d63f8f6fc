/*
 * Builds relief out of strokes, half balls and faceted stones, pixel by pixel. Each shape works
 * out a pixel's coverage and its height above the floor, then hands both to put(), which decides
 * whether the surface shows and blends colour, height, glow and cover together. Heights count from
 * the floor as it stood at the last level(), so shapes painted since then compete by height
 * instead of piling up.
 */
#include "terrain/paint/canvas.h"

#include <array>

#include "terrain/layout/curve.h"

namespace ember {

Canvas::Canvas(const Bounds& map)
    : colour(map, pixelsPerUnit),
      glow(map, pixelsPerUnit),
      height(map, pixelsPerUnit),
      floor(map, pixelsPerUnit),
      cover(map, pixelsPerUnit) {}

void Canvas::put(int index, float coverage, float above, vec3 paint) {
    const float surface = floor[index] + above;
    // Coverage above 0 also keeps the division below from meeting a cover of 0.
    if (coverage <= 0 || surface < height[index]) return;
    cover[index] += coverage * (1 - cover[index]);
    // Dividing by the new cover keeps an unpainted pixel's colour out of the mix. Two coats of 0.5
    // give cover 0.5 and amount 1, then cover 0.75 and amount 2/3.
    tint(index, paint, coverage / cover[index]);
    height[index] = glm::mix(height[index], surface, coverage);
    glow[index] *= 1 - coverage;
}

void Canvas::stroke(const Tip& from, const Tip& to, vec3 paint) {
    // Coverage ends half a pixel, 0.0125 units, outside the outline, so a margin of 0.02 catches
    // the soft edge.
    colour.forEach(Bounds::around(from.at, to.at, glm::max(from.radius, to.radius) + 0.02f), [&](int i, vec2 p) {
        const float along = nearestShare(p, from.at, to.at);
        const float aside = glm::distance(p, glm::mix(from.at, to.at, along));
        const float radius = glm::mix(from.radius, to.radius, along);
        const float bulge = std::sqrt(glm::max(radius * radius - aside * aside, 0.f));
        put(i, coverage(aside - radius), glm::mix(from.height, to.height, along) + bulge * 0.6f, paint);
    });
}

void Canvas::ball(const Tip& centre, float rise, vec3 paint) {
    colour.forEach(Bounds::around(centre.at, centre.radius + 0.02f), [&](int i, vec2 p) {
        const float aside = glm::distance(p, centre.at);
        const float bulge = std::sqrt(glm::max(centre.radius * centre.radius - aside * aside, 0.f));
        put(i, coverage(aside - centre.radius), centre.height + bulge * rise, paint);
    });
}

void Canvas::stone(vec2 at, float radius, vec3 paint, vec3 cap, float capped) {
    // What is left of a block after planes have been cut off all round it, and one across the top.
    struct Cut {
        vec2 outward;
        float reach;
        float steepness;
    };
    // Seeded by the place in hundredths of a unit, so a stone keeps its form whatever else is
    // painted.
    Dice dice(scramble(floorToInt(at.x * 100), floorToInt(at.y * 100)));
    std::array<Cut, 8> cuts;
    float angle = dice.between(0, fullTurn);
    for (Cut& cut : cuts) {
        // Steps of 0.7 to 1.3 eighths of a turn leave no side uncut.
        angle += fullTurn / cuts.size() * dice.between(0.7f, 1.3f);
        cut = {heading(angle), radius * dice.between(0.7f, 1.05f), dice.between(0.8f, 1.9f)};
    }
    const vec2 tilt = dice.inDisc(0.3f);

    colour.forEach(Bounds::around(at, radius * 1.4f), [&](int i, vec2 p) {
        const float plateau = radius * 0.68f + glm::dot(p - at, tilt);
        float inside = radius, rise = plateau;
        for (const Cut& cut : cuts) {
            const float depth = cut.reach - glm::dot(p - at, cut.outward);
            // The shallowest depth under all cuts is the distance to the stone's edge, negative
            // outside; the lowest plane likewise sets the rise.
            inside = glm::min(inside, depth);
            rise = glm::min(rise, radius * 0.15f + depth * cut.steepness);
        }
        if (inside < -0.02f) return;
        const float grain = fractal(p * 3.f, 3);
        const float onTop = fade(1 - capped, 1.15f - capped, rise / (radius * 0.8f) + grain * 0.6f);
        put(i, coverage(-inside), rise + grain * 0.06f * radius, glm::mix(paint * (1 + grain * 0.35f), cap, onTop));
    });
}

}  // namespace ember
