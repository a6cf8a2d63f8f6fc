/*
 * Turns lines of corners into smooth curves and draws such curves into distance fields. Corners
 * are rounded by arcs first; the result can then be resampled, shifted sideways or measured by a
 * field. Neighbouring corners must differ, since the rounding divides by the distance between
 * them. Fields are only ever lowered, so bands and areas drawn into one field form their union in
 * whatever order they come.
 */
#include "terrain/layout/curve.h"

namespace ember {
namespace {

/// Appends an arc that leaves the way from `before` to `corner` and joins the way on to `after`, at most `reach` from
/// the corner and never beyond the middle of either way.
void appendArc(Curve& curve, vec2 before, vec2 corner, vec2 after, float reach) {
    constexpr int steps = 12;
    const vec2 in = glm::normalize(corner - before), out = glm::normalize(after - corner);
    // The next corner's arc may claim the other half of the way: with corners 10 apart and a reach
    // of 7, each arc takes 5.
    const vec2 start = corner - in * glm::min(reach, glm::distance(before, corner) / 2);
    const vec2 end = corner + out * glm::min(reach, glm::distance(corner, after) / 2);
    // Equals the cosine of half the turn: 1 for no turn, about 0.71 for a right angle.
    const float pull = std::sqrt((1 + glm::dot(in, out)) / 2);  // the weight that makes a conic a circle
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        const vec3 weights((1 - t) * (1 - t), 2 * t * (1 - t) * pull, t * t);
        curve.push_back((start * weights.x + corner * weights.y + end * weights.z) /
                        (weights.x + weights.y + weights.z));
    }
}

}  // namespace

Curve roundedLine(const Curve& corners, float widestBend) {
    Curve curve{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        appendArc(curve, corners[i - 1], corners[i], corners[i + 1], widestBend);
    }
    curve.push_back(corners.back());
    return curve;
}

Curve roundedOutline(const Curve& corners) {
    constexpr float widestBend = 7;
    const std::size_t count = corners.size();
    Curve curve;
    for (std::size_t i = 0; i < count; ++i) {
        appendArc(curve, corners[i], corners[(i + 1) % count], corners[(i + 2) % count], widestBend);
    }
    curve.push_back(curve.front());
    return curve;
}

Curve evenlySpaced(const Curve& curve, float spacing) {
    std::vector<float> travelled{0};
    for (std::size_t i = 1; i < curve.size(); ++i) {
        travelled.push_back(travelled.back() + glm::distance(curve[i - 1], curve[i]));
    }
    // The length is shared out in whole steps: 9 units at a spacing of 0.8 make 11 steps of about
    // 0.82.
    const int steps = std::max(1, static_cast<int>(std::lround(travelled.back() / spacing)));
    Curve even{curve.front()};
    for (int step = 1, i = 1; step < steps; ++step) {
        const float goal = travelled.back() * step / steps;
        while (travelled[i] < goal) ++i;
        // Here travelled[i - 1] is below the goal and travelled[i] is not, so the divisor is above
        // zero even where the curve repeats a point.
        even.push_back(glm::mix(curve[i - 1], curve[i], (goal - travelled[i - 1]) / (travelled[i] - travelled[i - 1])));
    }
    even.push_back(curve.back());
    return even;
}

Curve shifted(const Curve& curve, float distance) {
    Curve beside;
    for (std::size_t i = 0; i < curve.size(); ++i)
        beside.push_back(curve[i] + leftOf(directionAt(curve, i)) * distance);
    return beside;
}

vec2 directionAt(const Curve& curve, std::size_t index) {
    return glm::normalize(curve[std::min(index + 1, curve.size() - 1)] - curve[index > 0 ? index - 1 : 0]);
}

void addBand(Field& field, const Curve& curve, float halfWidth) {
    const Curve points = evenlySpaced(curve, 0.8f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const vec2 a = points[i - 1], b = points[i];
        // Beyond this box the band is at least farAway off, so a field that starts at farAway
        // loses nothing there.
        field.forEach(Bounds::around(a, b, farAway + halfWidth), [&](int index, vec2 p) {
            field[index] = glm::min(field[index], glm::distance(p, glm::mix(a, b, nearestShare(p, a, b))) - halfWidth);
        });
    }
}

void addArea(Field& field, const Curve& outline) {
    Field toOutline(field.bounds, field.density, farAway);
    addBand(toOutline, outline, 0);

    std::vector<float> crossings;
    field.forEach([&](int index, vec2 p) {
        // One list of crossings serves a whole row, which needs forEach() to go through the cells
        // row by row from the left.
        if (index % field.width == 0) {
            crossings.clear();
            for (std::size_t i = 1; i < outline.size(); ++i) {
                const vec2 a = outline[i - 1], b = outline[i];
                // An end exactly on the row counts as above it, so an outline passing through a
                // corner there crosses once. Level edges are skipped, which would divide by zero.
                if ((a.y < p.y) != (b.y < p.y)) crossings.push_back(glm::mix(a.x, b.x, (p.y - a.y) / (b.y - a.y)));
            }
        }
        // An odd number of crossings to the left means inside: with crossings at -3 and 3, x = 0
        // has one and x = 5 has two.
        const bool inside = std::ranges::count_if(crossings, [&](float x) { return x < p.x; }) % 2 == 1;
        field[index] = glm::min(field[index], inside ? -toOutline[index] : toOutline[index]);
    });
}

}  // namespace ember
