#include "engine/render/ribbon.h"

#include <algorithm>
#include <vector>

#include "engine/render/draw_list.h"

namespace ember {
namespace {

/// Points closer than this many pixels count as one, since they give no direction.
constexpr float samePoint = 0.01f;
constexpr float mostTiles = 1000;
/// A point that lies closer than this many pixels to the line between its neighbours adds a bend too slight to see,
/// and leaves it out: without a graphics card a thin band's every piece costs far more than its pixels.
constexpr float straightEnough = 0.25f;

/// A cut across the band.
struct Rib {
    Vec2 centre;
    /// From the centre to the left edge.
    Vec2 side;
    Color color;
    /// How many times the sprite has been laid up to here.
    float tiles;
};

Rib between(const Rib& a, const Rib& b, float tiles) {
    const float share = (tiles - a.tiles) / (b.tiles - a.tiles);
    return {lerp(a.centre, b.centre, share), lerp(a.side, b.side, share), lerp(a.color, b.color, share), tiles};
}

/// The way to the left edge at a bend, lengthened to keep the band's width, but at a sharp bend to at most double.
Vec2 mitre(Vec2 arriving, Vec2 leaving) {
    const Vec2 course = normalized(arriving + leaving);
    return leftOf(course) / std::max(dot(course, leaving), 0.5f);
}

/// Atlas sprites cannot repeat by themselves, so the stretch between two ribs is cut wherever the sprite ends.
void addStretch(DrawList& list, const Material& material, Rib from, const Rib& end) {
    const Sprite& sprite = material.spriteOrWhite();
    while (from.tiles < end.tiles) {
        const float tile = std::floor(from.tiles);
        const Rib to = end.tiles > tile + 1 ? between(from, end, tile + 1) : end;
        const auto corner = [&](const Rib& rib, float edge) {
            return Vertex{rib.centre + rib.side * (2 * edge - 1), sprite->uv.pointAt({rib.tiles - tile, edge}),
                          Tint(rib.color * material.color, material.additive)};
        };
        list.addPolygon(*sprite->texture, std::array{corner(from, 0), corner(to, 0), corner(to, 1), corner(from, 1)});
        from = to;
    }
}

/// Whether `point` lies on the way from `from` to `to`, within `straightEnough`.
bool isOnTheWay(Vec2 from, Vec2 point, Vec2 to) {
    const Vec2 chord = to - from;
    const float along = dot(point - from, chord);
    if (along <= 0 || along >= dot(chord, chord)) return false;
    const float aside = chord.x * (point.y - from.y) - chord.y * (point.x - from.x);
    return aside * aside <= straightEnough * straightEnough * dot(chord, chord);
}

/// Leaves out the points that make no bend that shows: each one left out lies on the way between the points kept
/// before and after it. The ends stay.
std::vector<Vec2>& straightened(std::vector<Vec2>& path) {
    if (path.size() < 3) return path;
    std::size_t kept = 0;
    // The points from `dropped` up to `i` are left out so far.
    for (std::size_t i = 1, dropped = 1; i + 1 < path.size(); ++i) {
        const Vec2 from = path[kept], to = path[i + 1];
        const bool isStraight = std::all_of(path.begin() + static_cast<std::ptrdiff_t>(dropped),
                                            path.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                            [&](Vec2 point) { return isOnTheWay(from, point, to); });
        if (isStraight) continue;
        path[++kept] = path[i];
        dropped = i + 1;
    }
    path[++kept] = path.back();
    path.resize(kept + 1);
    return path;
}

/// The ribbon's distinct points in pixels; a loop's first point comes again at the end. Good until the next call.
std::span<const Vec2> pathOf(const Ribbon& ribbon) {
    static std::vector<Vec2> path;
    path.clear();
    const auto add = [&](Vec2 point) {
        const Vec2 pixel = ribbon.space.point(point);
        if (path.empty() || distance(pixel, path.back()) > samePoint) path.push_back(pixel);
    };
    for (const Vec2 point : ribbon.points) add(point);
    if (ribbon.loop && !path.empty()) add(ribbon.points.front());
    return straightened(path);
}

}  // namespace

void Ribbon::draw(DrawList& list, const Material& material) const {
    const std::span<const Vec2> path = pathOf(*this);
    if (path.size() < 2) return;

    const std::size_t last = path.size() - 1;
    const bool closed = distance(path.front(), path.back()) <= samePoint;
    const auto courseTo = [&](std::size_t i) { return normalized(path[i] - path[i - 1]); };

    float total = 0;
    for (std::size_t i = 1; i <= last; ++i) total += distance(path[i - 1], path[i]);
    const float tileCount = tileLength > 0 ? std::min(total / tileLength, mostTiles) : 1;
    const float scroll = material.textureOffset.x - std::floor(material.textureOffset.x);

    Rib previous{};
    float covered = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        if (i > 0) covered += distance(path[i - 1], path[i]);
        const float share = covered / total;
        const Vec2 arriving = courseTo(i > 0 ? i : closed ? last : 1);
        const Vec2 leaving = courseTo(i < last ? i + 1 : closed ? 1 : last);
        const Rib rib{path[i], mitre(arriving, leaving) * (lerp(startWidth, endWidth, share) / 2),
                      lerp(startColor, endColor, share), scroll + share * tileCount};
        if (i > 0) addStretch(list, material, previous, rib);
        previous = rib;
    }
}

}  // namespace ember
