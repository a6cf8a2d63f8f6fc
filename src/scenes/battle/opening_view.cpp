#include "scenes/battle/opening_view.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <ranges>

#include "level/camera/drag_object_zoom.h"

namespace ember {
namespace {

/// Roads are wider than their courses: a bar keeps as far from a course as it can, from the first of these distances
/// to the last, in world units.
constexpr std::array roadHalfWidths{1.2f, 0.5f, 0.2f, 0.0f};
constexpr int widths = roadHalfWidths.size();
/// A road's end lies as far within the screen as a view can keep it without a road under a bar, of these distances:
/// the first shows the whole base that stands beyond the end, the last at least most of it.
constexpr std::array endMargins{5.0f, 3.5f, 2.0f};
/// Between the views that are tried.
constexpr float sizeStep = 0.5f;
constexpr float placeStep = 0.5f;
/// A road that crosses the screen's edge under a bar on that edge may run this many times the bar's depth before it
/// shows: so much a road that comes on at a slant needs, and a road along the edge soon has more.
constexpr float crossingSlack = 1.5f;
/// An end or a tower that does not show outweighs any length of road under a bar.
constexpr int unseenWeight = 100000;

enum Edge : unsigned { noEdge = 0, leftEdge = 1, rightEdge = 2, bottomEdge = 4, topEdge = 8 };

float largestSize(const Field& field) {
    return std::min(field.mapSize.y / 2, field.mapSize.x / 2 / field.aspect);
}

Vec2 extentOf(const Field& field, float size) {
    return {2 * size * field.aspect, 2 * size};
}

/// A course's point on the screen, and the road's length in screen heights since it last crossed the screen's edge
/// and until it next does, with those edges.
struct Seen {
    Vec2 fraction;
    Edge cameFrom = noEdge;
    Edge goesTo = noEdge;
    float sinceEdge = 0;
    float untilEdge = 0;
};

/// The edge beyond which a point off the screen lies; at a corner, the one it is further beyond.
Edge edgeBeyond(Vec2 fraction, float aspect) {
    const float left = -fraction.x * aspect, right = (fraction.x - 1) * aspect;
    const float below = -fraction.y, above = fraction.y - 1;
    const float furthest = std::max({left, right, below, above});
    if (furthest <= 0) return noEdge;
    if (furthest == left) return leftEdge;
    if (furthest == right) return rightEdge;
    return furthest == below ? bottomEdge : topEdge;
}

/// A bar in a view: its rectangle, the edges that it stands on, and how far into the screen it reaches from each, in
/// screen heights.
struct BarInView {
    Rect rect;
    unsigned edges = noEdge;
    std::array<float, 4> depths{};  // left, right, bottom, top

    BarInView(const Rect& bar, const Field& field) : rect(bar) {
        const Vec2 band = field.edgeBand;
        const std::pair<Edge, float> sides[]{{leftEdge, bar.min.x <= band.x ? bar.max.x * field.aspect : -1},
                                             {rightEdge, bar.max.x >= 1 - band.x ? (1 - bar.min.x) * field.aspect : -1},
                                             {bottomEdge, bar.min.y <= band.y ? bar.max.y : -1},
                                             {topEdge, bar.max.y >= 1 - band.y ? 1 - bar.min.y : -1}};
        for (int side = 0; side < 4; ++side)
            if (sides[side].second >= 0) {
                edges |= sides[side].first;
                depths[side] = sides[side].second;
            }
    }

    /// How far beyond the rectangle a point lies, in world units, measured as the rectangle grows on every side.
    float distanceTo(Vec2 fraction, Vec2 extent) const {
        const Vec2 out = glm::max(glm::max(rect.min - fraction, fraction - rect.max), Vec2(0)) * extent;
        return std::max(out.x, out.y);
    }

    /// How far, in screen heights, the bar must grow for a road seen there under it to be still crossing the edge.
    float growthToCross(const Seen& point) const {
        const auto growth = [&](Edge edge, float run) {
            if (!(edges & edge)) return std::numeric_limits<float>::infinity();
            return run / crossingSlack -
                   depths[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(edge)))];
        };
        return std::min(growth(point.cameFrom, point.sinceEdge), growth(point.goesTo, point.untilEdge));
    }
    /// Whether a road seen there, under the bar grown by `margin` screen heights, is still crossing the edge.
    bool crossing(const Seen& point, float margin) const { return growthToCross(point) <= margin; }
};

bool showsClear(const Field& field, Vec2 point, MapView view, float margin) {
    const Vec2 extent = extentOf(field, view.size);
    const Vec2 inset = Vec2(margin) / extent;
    return Rect{inset, Vec2(1) - inset}.contains((point - view.centre) / extent + 0.5f);
}

/// How many of the end margins the view shows every road's end within, the strictest first.
int endMarginsMet(const Field& field, MapView view) {
    int met = 0;
    while (met < std::ssize(endMargins) && std::ranges::all_of(field.courses, [&](const std::vector<Vec2>& course) {
               return course.empty() || showsClear(field, course.back(), view, endMargins[met]);
           }))
        ++met;
    return met;
}

/// For each bar, what it hides in the view at each road half width.
using Costs = std::vector<std::array<int, widths>>;

/// The bars near each part of the screen, at most 64 of them, so that a point far from all of them costs little.
class BarsNear {
public:
    BarsNear(std::span<const BarInView> bars, Vec2 extent) {
        const Vec2 reach = Vec2(roadHalfWidths[0]) / extent;
        for (std::size_t bar = 0; bar < bars.size() && bar < 64; ++bar) {
            const glm::ivec2 from = cellOf(bars[bar].rect.min - reach), to = cellOf(bars[bar].rect.max + reach);
            for (int y = from.y; y <= to.y; ++y)
                for (int x = from.x; x <= to.x; ++x) near_[y * cells + x] |= std::uint64_t{1} << bar;
        }
    }
    /// For a point on the screen.
    std::uint64_t at(Vec2 fraction) const {
        const glm::ivec2 cell = cellOf(fraction);
        return near_[cell.y * cells + cell.x];
    }
    bool anyIn(const Rect& fractions) const {
        const glm::ivec2 from = cellOf(fractions.min), to = cellOf(fractions.max);
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x)
                if (near_[y * cells + x] != 0) return true;
        return false;
    }

private:
    static constexpr int cells = 32;
    static glm::ivec2 cellOf(Vec2 fraction) {
        return glm::clamp(glm::ivec2(glm::floor(fraction * static_cast<float>(cells))), 0, cells - 1);
    }
    std::array<std::uint64_t, cells * cells> near_{};
};

/// The courses as a view walks them: the length of road from each course's start to each of its points, and the
/// bounds of each run of points, all in world units.
struct Walk {
    static constexpr std::size_t run = 16;
    std::vector<std::vector<float>> along;
    std::vector<std::vector<Rect>> runs;

    explicit Walk(const Field& field) {
        for (const std::vector<Vec2>& course : field.courses) {
            std::vector<float>& lengths = along.emplace_back(course.size(), 0.0f);
            for (std::size_t at = 1; at < course.size(); ++at)
                lengths[at] = lengths[at - 1] + distance(course[at - 1], course[at]);
            std::vector<Rect>& bounds = runs.emplace_back();
            for (std::size_t first = 0; first < course.size(); first += run) {
                Rect box{course[first], course[first]};
                for (std::size_t at = first; at < std::min(first + run, course.size()); ++at)
                    box = {glm::min(box.min, course[at]), glm::max(box.max, course[at])};
                bounds.push_back(box);
            }
        }
    }
};

/// Calls `visit` with each point of the courses that lies on the screen near a bar, and whether it is its course's
/// end. A run of points that lies wholly off the screen, or on it and far from every bar, is passed over whole.
template <class Visit>
void forEachSeen(const Field& field, const Walk& walk, const BarsNear& near, MapView view, Visit visit) {
    const Vec2 extent = extentOf(field, view.size);
    // A screen height is twice the view's size.
    const float perScreenHeight = 1 / (2 * view.size);
    const auto fractionOf = [&](Vec2 point) { return (point - view.centre) / extent + 0.5f; };
    enum class Kind { Off, Clear, Mixed };
    std::vector<Kind> kinds;
    std::vector<Vec2> fractions;
    std::vector<Edge> beyond;
    std::vector<std::pair<Edge, std::size_t>> nextOff;
    for (std::size_t index = 0; index < field.courses.size(); ++index) {
        const std::vector<Vec2>& course = field.courses[index];
        const std::vector<float>& along = walk.along[index];
        const std::size_t count = course.size();
        const std::size_t runs = walk.runs[index].size();
        kinds.resize(runs);
        fractions.resize(count);
        beyond.resize(count);
        nextOff.resize(count);
        for (std::size_t run = 0; run < runs; ++run) {
            const Rect box{fractionOf(walk.runs[index][run].min), fractionOf(walk.runs[index][run].max)};
            const std::size_t first = run * Walk::run, last = std::min(first + Walk::run, count) - 1;
            if (box.max.x < 0 || box.min.x > 1 || box.max.y < 0 || box.min.y > 1) {
                kinds[run] = Kind::Off;
                for (const std::size_t at : {first, last})
                    beyond[at] = edgeBeyond(fractionOf(course[at]), field.aspect);
            } else if (Rect::unit().contains(box.min) && Rect::unit().contains(box.max) && !near.anyIn(box)) {
                kinds[run] = Kind::Clear;
            } else {
                kinds[run] = Kind::Mixed;
                for (std::size_t at = first; at <= last; ++at) {
                    fractions[at] = fractionOf(course[at]);
                    beyond[at] = edgeBeyond(fractions[at], field.aspect);
                }
            }
        }
        // Where it next goes off, from the end backwards; then where it last came on, from the start.
        std::pair<Edge, std::size_t> off{noEdge, count};
        for (std::size_t run = runs; run-- > 0;) {
            const std::size_t first = run * Walk::run, last = std::min(first + Walk::run, count) - 1;
            if (kinds[run] == Kind::Off) off = {beyond[first], first};
            if (kinds[run] != Kind::Mixed) continue;
            for (std::size_t at = last + 1; at-- > first;) {
                if (beyond[at] != noEdge) off = {beyond[at], at};
                nextOff[at] = off;
            }
        }
        std::pair<Edge, std::size_t> on{noEdge, 0};
        for (std::size_t run = 0; run < runs; ++run) {
            const std::size_t first = run * Walk::run, last = std::min(first + Walk::run, count) - 1;
            if (kinds[run] == Kind::Off) on = {beyond[last], last + 1};
            if (kinds[run] != Kind::Mixed) continue;
            for (std::size_t at = first; at <= last; ++at) {
                if (beyond[at] != noEdge) {
                    on = {beyond[at], at + 1};
                    continue;
                }
                const auto [goesTo, offAt] = nextOff[at];
                const Seen seen{.fraction = fractions[at],
                                .cameFrom = on.first,
                                .goesTo = goesTo,
                                .sinceEdge = (along[at] - along[std::min(on.second, count - 1)]) * perScreenHeight,
                                .untilEdge = offAt < count ? (along[offAt - 1] - along[at]) * perScreenHeight : 0};
                visit(index, at, seen, at + 1 == count);
            }
        }
    }
}

Costs costsIn(const Field& field, const Walk& walk, std::span<const Rect> bars, MapView view) {
    const Vec2 extent = extentOf(field, view.size);
    std::vector<BarInView> inView;
    for (const Rect& bar : bars) inView.emplace_back(bar, field);
    const BarsNear near(inView, extent);
    Costs costs(bars.size());
    forEachSeen(field, walk, near, view, [&](std::size_t, std::size_t, const Seen& point, bool isEnd) {
        for (std::uint64_t each = near.at(point.fraction); each != 0; each &= each - 1) {
            const auto bar = static_cast<std::size_t>(std::countr_zero(each));
            const float distance = inView[bar].distanceTo(point.fraction, extent);
            if (distance > roadHalfWidths[0]) continue;
            // In world units, as the road's half width.
            const float toCross =
                isEnd ? std::numeric_limits<float>::infinity() : inView[bar].growthToCross(point) * extent.y;
            for (int width = 0; width < widths && distance <= roadHalfWidths[width]; ++width)
                if (isEnd)
                    costs[bar][width] += unseenWeight;
                else if (toCross > roadHalfWidths[width])
                    ++costs[bar][width];
        }
    });
    for (const Vec2 tower : field.towers) {
        const Vec2 fraction = (tower - view.centre) / extent + 0.5f;
        for (std::size_t bar = 0; bar < inView.size(); ++bar)
            if (inView[bar].distanceTo(fraction, extent) <= 0)
                for (int& cost : costs[bar]) cost += unseenWeight;
    }
    return costs;
}

/// Every way of placing the bars of the field's choices where none meets another, those that move fewer bars from
/// their usual places first.
std::vector<std::vector<int>> arrangementsOf(const Field& field) {
    std::vector<std::vector<int>> all{{}};
    for (const std::vector<Rect>& places : field.choices) {
        std::vector<std::vector<int>> longer;
        for (const std::vector<int>& start : all)
            for (int place = 0; place < std::ssize(places); ++place) {
                const std::size_t bar = start.size();
                const bool meets = std::ranges::any_of(std::views::iota(std::size_t{0}, bar), [&](std::size_t other) {
                    return field.choices[other][start[other]].overlaps(places[place]);
                });
                if (meets) continue;
                longer.push_back(start);
                longer.back().push_back(place);
            }
        all = std::move(longer);
    }
    std::ranges::stable_sort(all, {}, [](const std::vector<int>& places) {
        return std::ranges::count_if(places, [](int place) { return place != 0; });
    });
    return all;
}

/// What a view hides at each road half width with the bars placed as well as they may be, and where they are.
struct Score {
    std::array<int, widths> fewest{};
    std::array<std::size_t, widths> arrangement{};
};

/// The bars of every place in the view, the fixed ones first, and the best arrangement of them.
class Scorer {
public:
    explicit Scorer(const Field& field) : field_(field), walk_(field), arrangements_(arrangementsOf(field)) {
        bars_ = field.bars;
        for (const std::vector<Rect>& places : field.choices) {
            firstOfChoice_.push_back(bars_.size());
            bars_.insert(bars_.end(), places.begin(), places.end());
        }
    }

    bool canArrange() const { return !arrangements_.empty(); }
    const std::vector<int>& arrangement(std::size_t index) const { return arrangements_[index]; }

    Score score(MapView view) const {
        const Costs costs = costsIn(field_, walk_, bars_, view);
        int outOfSight = 0;
        for (const Vec2 tower : field_.towers)
            if (!showsClear(field_, tower, view, 0)) outOfSight += unseenWeight;
        Score score;
        for (int width = 0; width < widths; ++width) {
            int fixed = outOfSight;
            for (std::size_t bar = 0; bar < field_.bars.size(); ++bar) fixed += costs[bar][width];
            // Each bar at its own best place, where those places do not meet, is the best of all; the usual places win
            // ties, as in the order of the arrangements.
            std::vector<int> own(firstOfChoice_.size());
            int fewest = fixed;
            for (std::size_t bar = 0; bar < own.size(); ++bar) {
                const auto costOf = [&](int place) { return costs[firstOfChoice_[bar] + place][width]; };
                for (int place = 1; place < std::ssize(field_.choices[bar]); ++place)
                    if (costOf(place) < costOf(own[bar])) own[bar] = place;
                fewest += costOf(own[bar]);
            }
            if (const auto found = indexOf_.find(own); found != indexOf_.end()) {
                score.arrangement[width] = found->second;
                score.fewest[width] = fewest;
                continue;
            }
            fewest = std::numeric_limits<int>::max();
            for (std::size_t index = 0; index < arrangements_.size() && fewest > fixed; ++index) {
                int total = fixed;
                for (std::size_t bar = 0; bar < arrangements_[index].size(); ++bar)
                    total += costs[firstOfChoice_[bar] + arrangements_[index][bar]][width];
                if (total < fewest) {
                    fewest = total;
                    score.arrangement[width] = index;
                }
            }
            score.fewest[width] = fewest;
        }
        return score;
    }

private:
    const Field& field_;
    Walk walk_;
    std::vector<std::vector<int>> arrangements_;
    std::map<std::vector<int>, std::size_t> indexOf_;
    std::vector<Rect> bars_;
    std::vector<std::size_t> firstOfChoice_;
};

/// The sizes to try, nearest to `size` first, and larger before smaller.
std::vector<float> sizesAround(const Field& field, float size) {
    const float largest = largestSize(field);
    const float smallest = std::min(DragObjectZoom::min_CameraZoom, largest);
    size = std::clamp(size, smallest, largest);
    std::vector<float> sizes{size};
    for (float step = sizeStep;; step += sizeStep) {
        const bool up = size + step <= largest, down = size - step >= smallest;
        if (!up && !down) break;
        if (up) sizes.push_back(size + step);
        if (down) sizes.push_back(size - step);
    }
    if (sizes.back() != largest) sizes.push_back(largest);
    return sizes;
}

/// Every place that a view of that size may take, nearest to `centre` first.
std::vector<Vec2> placesFor(const Field& field, float size, Vec2 centre) {
    const Vec2 reach = glm::max(field.mapSize / 2.0f - extentOf(field, size) / 2.0f, Vec2(0));
    std::vector<Vec2> places;
    for (float x = -reach.x; x <= reach.x + 0.001f; x += placeStep)
        for (float y = -reach.y; y <= reach.y + 0.001f; y += placeStep) places.emplace_back(x, y);
    places.push_back(glm::clamp(centre, -reach, reach));
    std::ranges::stable_sort(places, {}, [centre](Vec2 place) { return distance(place, centre); });
    return places;
}

/// A view to try, with how many of the end margins it keeps.
struct Trial {
    MapView view;
    int endMarginsMet = 0;
};

/// The views that show every road's end, the one wanted first, then the nearest.
std::vector<Trial> viewsToTry(const Field& field, MapView wanted) {
    std::vector<Trial> trials;
    const auto add = [&](MapView view) {
        if (const int met = endMarginsMet(field, view); met > 0) trials.push_back({view, met});
    };
    add(onMap(field, wanted));
    for (const float size : sizesAround(field, wanted.size))
        for (const Vec2 place : placesFor(field, size, wanted.centre)) add({place, size});
    return trials;
}

}  // namespace

MapView onMap(const Field& field, MapView view) {
    const float smallest = std::min(DragObjectZoom::min_CameraZoom, largestSize(field));
    view.size = std::clamp(view.size, smallest, largestSize(field));
    const Vec2 reach = glm::max(field.mapSize / 2.0f - extentOf(field, view.size) / 2.0f, Vec2(0));
    view.centre = glm::clamp(view.centre, -reach, reach);
    return view;
}

Hidden hiddenIn(const Field& field, std::span<const Rect> bars, MapView view, float roadHalfWidth, float endMargin) {
    const Vec2 extent = extentOf(field, view.size);
    std::vector<BarInView> inView;
    for (const Rect& bar : bars) inView.emplace_back(bar, field);
    const auto under = [&](const Seen& point, bool mayCross) {
        return std::ranges::any_of(inView, [&](const BarInView& bar) {
            return bar.distanceTo(point.fraction, extent) <= roadHalfWidth &&
                   !(mayCross && bar.crossing(point, roadHalfWidth / extent.y));
        });
    };
    Hidden hidden;
    forEachSeen(field, Walk(field), BarsNear(inView, extent), view,
                [&](std::size_t course, std::size_t at, const Seen& point, bool isEnd) {
                    if (!isEnd && under(point, true) && hidden.roadPoints++ == 0)
                        hidden.first = {static_cast<int>(course), static_cast<int>(at)};
                });
    for (const std::vector<Vec2>& course : field.courses)
        if (!course.empty() && (!showsClear(field, course.back(), view, endMargin) ||
                                under({(course.back() - view.centre) / extent + 0.5f}, false)))
            ++hidden.unseen;
    for (const Vec2 tower : field.towers) {
        const Seen point{(tower - view.centre) / extent + 0.5f};
        if (!showsClear(field, tower, view, 0) || under(point, false)) ++hidden.unseen;
    }
    return hidden;
}

std::optional<Opening> openingKeeping(const Field& field, MapView view) {
    view = onMap(field, view);
    const Scorer scorer(field);
    if (!scorer.canArrange() || endMarginsMet(field, view) == 0) return std::nullopt;
    const Score score = scorer.score(view);
    for (int width = 0; width < widths; ++width)
        if (score.fewest[width] == 0) return Opening{view, scorer.arrangement(score.arrangement[width])};
    if (score.fewest[widths - 1] >= unseenWeight) return std::nullopt;
    return Opening{view, scorer.arrangement(score.arrangement[widths - 1])};
}

Opening chooseOpeningView(const Field& field, MapView wanted) {
    const Scorer scorer(field);
    const std::vector<Trial> trials = viewsToTry(field, wanted);
    if (trials.empty() || !scorer.canArrange())
        return {onMap(field, wanted), std::vector<int>(field.choices.size(), 0)};

    // Each view is scored once, when it is first looked at.
    std::vector<std::optional<Score>> scores(trials.size());
    const auto scoreOf = [&](std::size_t trial) -> const Score& {
        if (!scores[trial]) scores[trial] = scorer.score(trials[trial].view);
        return *scores[trial];
    };
    const auto opening = [&](std::size_t trial, int width) {
        return Opening{trials[trial].view, scorer.arrangement(scoreOf(trial).arrangement[width])};
    };
    // The strictest end margin and the widest road first, and at each the nearest view that hides nothing.
    for (int margin = 0; margin < std::ssize(endMargins); ++margin)
        for (int width = 0; width < widths; ++width)
            for (std::size_t trial = 0; trial < trials.size(); ++trial)
                if (trials[trial].endMarginsMet > margin && scoreOf(trial).fewest[width] == 0)
                    return opening(trial, width);
    // Where every view hides some road, the one that hides the least of it.
    std::size_t least = 0;
    for (std::size_t trial = 1; trial < trials.size(); ++trial)
        if (scoreOf(trial).fewest[widths - 1] < scoreOf(least).fewest[widths - 1]) least = trial;
    return opening(least, widths - 1);
}

}  // namespace ember
