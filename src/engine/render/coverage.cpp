#include "engine/render/coverage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

namespace ember {
namespace {

/// A pixel of a texture's smallest copy.
constexpr int cell = 4;
constexpr int tile = 32;
/// Anything larger is cut into strips.
constexpr int largestWhole = 512;
// Filtering smears a pixel into its surroundings: in the smallest copy, where a cell is one pixel, into the cells on
// either side. So a pixel marks its cell and both neighbours. The picture is read in halves of cells, in one plain pass
// over its pixels, and the few halves then mark the cells.
constexpr int half = cell / 2;

/// Twice the area of the triangle; positive when its corners turn the way the outline's corners do.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The convex hull of the points, without corners that lie on a straight edge.
std::vector<Vec2> hullOf(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(2 * points.size());
    std::size_t count = 0;
    const auto addChain = [&](auto first, auto last, std::size_t floor) {
        for (auto point = first; point != last; ++point) {
            while (count >= floor + 2 && turn(hull[count - 2], hull[count - 1], *point) <= 0) --count;
            hull[count++] = *point;
        }
    };
    addChain(points.begin(), points.end(), 0);
    addChain(points.rbegin() + 1, points.rend(), count - 1);
    hull.resize(count - 1);
    return hull;
}

/// Where the edge before `corner` and the edge after the next corner meet, if they meet beyond the edge between
/// them: the corner that replaces both when that edge is left out, and the area that this adds.
std::optional<std::pair<Vec2, float>> meetingBeyond(std::span<const Vec2> outline, std::size_t corner) {
    const std::size_t count = outline.size();
    const Vec2 before = outline[(corner + count - 1) % count], from = outline[corner],
               to = outline[(corner + 1) % count], after = outline[(corner + 2) % count];
    const Vec2 incoming = from - before, outgoing = after - to;
    const float across = incoming.x * outgoing.y - incoming.y * outgoing.x;
    if (across <= 0) return std::nullopt;
    const float along = ((to.x - from.x) * outgoing.y - (to.y - from.y) * outgoing.x) / across;
    const Vec2 meeting = from + incoming * along;
    return std::pair(meeting, turn(from, meeting, to) / 2);
}

/// Leaves out the edges that add least area, until the polygon has at most `most` corners or no edge can go.
void reduce(std::vector<Vec2>& outline, int most, const Rect& bounds) {
    while (std::ssize(outline) > most) {
        std::optional<std::pair<std::size_t, Vec2>> best;
        float leastArea = std::numeric_limits<float>::max();
        for (std::size_t corner = 0; corner < outline.size(); ++corner) {
            const auto meeting = meetingBeyond(outline, corner);
            if (!meeting || meeting->second >= leastArea) continue;
            const Vec2 point = meeting->first;
            if (point.x < bounds.min.x || point.y < bounds.min.y || point.x > bounds.max.x || point.y > bounds.max.y)
                continue;
            leastArea = meeting->second;
            best = std::pair(corner, point);
        }
        if (!best) return;
        const auto [corner, point] = *best;
        outline[corner] = point;
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>((corner + 1) % outline.size()));
    }
}

}  // namespace

Coverage::Reading::Reading(int width, int height)
    : width_(width),
      height_(height),
      halfColumns_((width + half - 1) / half),
      halves_(static_cast<std::size_t>(halfColumns_) * ((height + half - 1) / half)) {}

void Coverage::Reading::read(const Bitmap& picture, int first, int end) {
    for (int y = first; y < end; ++y) {
        std::uint8_t* halvesOfRow = &halves_[static_cast<std::size_t>(y / half) * halfColumns_];
        const Pixel* pixel = &picture.at(0, y);
        for (int x = 0; x < width_; ++x) halvesOfRow[x / half] |= pixel[x].a;
    }
}

Coverage::Coverage(const Bitmap& picture)
    : Coverage([&] {
          Reading reading(picture.width(), picture.height());
          reading.read(picture, 0, picture.height());
          return reading;
      }()) {}

Coverage::Coverage(const Reading& reading)
    : columns_((reading.width_ + cell - 1) / cell),
      rows_((reading.height_ + cell - 1) / cell),
      marked_(static_cast<std::size_t>(columns_) * rows_) {
    // The cells that a half marks: its own and both neighbours, within the picture.
    const auto marks = [](int halfIndex, int last) {
        return std::pair(std::max(halfIndex / 2 - 1, 0), std::min(halfIndex / 2 + 1, last));
    };
    const int halfColumns = reading.halfColumns_;
    const int halfRows = halfColumns > 0 ? static_cast<int>(reading.halves_.size()) / halfColumns : 0;
    for (int halfRow = 0; halfRow < halfRows; ++halfRow)
        for (int halfColumn = 0; halfColumn < halfColumns; ++halfColumn) {
            if (!reading.halves_[static_cast<std::size_t>(halfRow) * halfColumns + halfColumn]) continue;
            const auto [firstRow, lastRow] = marks(halfRow, rows_ - 1);
            const auto [firstColumn, lastColumn] = marks(halfColumn, columns_ - 1);
            for (int row = firstRow; row <= lastRow; ++row)
                for (int column = firstColumn; column <= lastColumn; ++column)
                    marked_[static_cast<std::size_t>(row) * columns_ + column] = true;
        }
}

std::vector<PixelRect> Coverage::visibleParts(PixelRect area) const {
    const int step = std::max(area.width, area.height) > largestWhole ? tile : largestWhole;
    std::vector<PixelRect> parts;
    for (int top = area.top; top < area.bottom(); top += step) {
        PixelRect strip;
        for (int left = area.left; left < area.right(); left += step) {
            const PixelRect piece = trimmed(PixelRect{left, top, step, step}.intersection(area));
            if (!piece.isEmpty())
                strip = strip.enclosing(piece);
            else if (!strip.isEmpty())
                parts.push_back(std::exchange(strip, {}));
        }
        if (!strip.isEmpty()) parts.push_back(strip);
    }
    return parts;
}

std::vector<Vec2> Coverage::outline(PixelRect area, int most) const {
    // The ends of each row of cells that are not clear.
    std::vector<Vec2> ends;
    const PixelRect visible = trimmed(area);
    for (int row = visible.top / cell; row * cell < visible.bottom(); ++row) {
        int first = columns_, last = -1;
        for (int column = visible.left / cell; column * cell < visible.right(); ++column)
            if (isMarked(column, row)) first = std::min(first, column), last = std::max(last, column);
        if (last < 0) continue;
        const PixelRect ofRow = PixelRect{first * cell, row * cell, (last - first + 1) * cell, cell}.intersection(area);
        for (const int x : {ofRow.left, ofRow.right()})
            for (const int y : {ofRow.top, ofRow.bottom()}) ends.emplace_back(x, y);
    }
    std::vector<Vec2> hull = hullOf(std::move(ends));
    const Rect bounds{Vec2(area.left, area.top), Vec2(area.right(), area.bottom())};
    reduce(hull, most, bounds);
    if (std::ssize(hull) <= most) return hull;
    // Nothing tighter with so few corners: the rectangle around it.
    return {Vec2(visible.left, visible.top), Vec2(visible.left, visible.bottom()),
            Vec2(visible.right(), visible.bottom()), Vec2(visible.right(), visible.top)};
}

std::vector<PixelRect> Coverage::bands(PixelRect area, int most, bool ofRows) const {
    const PixelRect visible = trimmed(area);
    if (visible.isEmpty()) return {};
    // Along the bands and across them, in cells.
    const int first = (ofRows ? visible.top : visible.left) / cell;
    const int end = ((ofRows ? visible.bottom() : visible.right()) + cell - 1) / cell;
    const int acrossFirst = (ofRows ? visible.left : visible.top) / cell;
    const int acrossEnd = ((ofRows ? visible.right() : visible.bottom()) + cell - 1) / cell;
    std::vector<std::pair<int, int>> extents;
    for (int line = first; line < end; ++line) {
        int low = acrossEnd, high = acrossFirst - 1;
        for (int across = acrossFirst; across < acrossEnd; ++across)
            if (ofRows ? isMarked(across, line) : isMarked(line, across)) low = std::min(low, across), high = across;
        extents.emplace_back(low, high);
    }
    const auto bandOf = [&](int from, int to) {
        int low = acrossEnd, high = acrossFirst - 1;
        for (int line = from; line < to; ++line)
            low = std::min(low, extents[line].first), high = std::max(high, extents[line].second);
        const PixelRect band =
            ofRows ? PixelRect{low * cell, (first + from) * cell, (high - low + 1) * cell, (to - from) * cell}
                   : PixelRect{(first + from) * cell, low * cell, (to - from) * cell, (high - low + 1) * cell};
        return band.intersection(visible);
    };
    // What a band costs to fill at a third of its size, in pixels of the picture: its area, the blocks along its two
    // triangles' edges, and a block for each triangle.
    constexpr float blockEdge = 2.5f * 3, triangle = 20 * 9;
    const auto cost = [&](const PixelRect& band) {
        if (band.isEmpty()) return 0.0f;
        const float width = static_cast<float>(band.width), height = static_cast<float>(band.height);
        return width * height + blockEdge * 2 * (width + height + std::hypot(width, height)) + 2 * triangle;
    };
    const int lines = end - first;
    // The least cost of the first `line` lines in so many bands, and where the last of them begins.
    std::vector<std::vector<std::pair<float, int>>> best(
        most + 1, std::vector<std::pair<float, int>>(lines + 1, {std::numeric_limits<float>::max(), 0}));
    best[0][0] = {0.0f, 0};
    for (int count = 1; count <= most; ++count)
        for (int to = 1; to <= lines; ++to)
            for (int from = 0; from < to; ++from)
                if (best[count - 1][from].first < std::numeric_limits<float>::max())
                    best[count][to] =
                        std::min(best[count][to], {best[count - 1][from].first + cost(bandOf(from, to)), from});
    int count = 1;
    for (int tried = 2; tried <= most; ++tried)
        if (best[tried][lines].first < best[count][lines].first) count = tried;
    std::vector<PixelRect> bands;
    for (int to = lines; count > 0; --count) {
        const int from = best[count][to].second;
        if (const PixelRect band = bandOf(from, to); !band.isEmpty()) bands.push_back(band);
        to = from;
    }
    return bands;
}

PixelRect Coverage::trimmed(PixelRect area) const {
    PixelRect visible;
    for (int row = std::max(area.top, 0) / cell; row < rows_ && row * cell < area.bottom(); ++row)
        for (int column = std::max(area.left, 0) / cell; column < columns_ && column * cell < area.right(); ++column)
            if (isMarked(column, row)) visible = visible.enclosing({column * cell, row * cell, cell, cell});
    return visible.intersection(area);
}

}  // namespace ember
