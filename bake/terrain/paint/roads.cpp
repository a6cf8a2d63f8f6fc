/*
 * Paints ground roads and the bridges that carry them over water. Both entry points first measure
 * the distance to each road's centre line, then use it for wheel ruts, asphalt edges and finding
 * shared stretches. Dirt goes under all ground roads, asphalt over the paved ones, and centre
 * dashes or tread prints last, so later steps cover earlier ones. Bridges are built from short
 * overlapping slices laid along the same lines.
 */
#include "terrain/paint/painter.h"

namespace ember {
namespace {

/// A ground road with the distance of every place from its centre line.
struct Track {
    // Refers to the road inside the layout, so the layout must outlive the tracks.
    const Road& road;
    Field aside;
};

std::vector<Track> tracksOf(const Layout& layout) {
    std::vector<Track> tracks;
    for (const Road& road : layout.plan.roads) {
        if (road.kind != RoadKind::ground) continue;
        // The field starts out far from everything, then the band of zero width turns it into the
        // distance from the centre line.
        tracks.push_back({road, Field(layout.plan.map, 16, farAway)});
        addBand(tracks.back().aside, road.centre, 0);
    }
    return tracks;
}

/// Calls `visit(pose, step)` every `spacing` along each ground road, but only once where roads share a stretch.
template <class Visit>
void walkRoads(const std::vector<Track>& tracks, float spacing, Visit visit) {
    for (auto track = tracks.begin(); track != tracks.end(); ++track) {
        const Curve points = evenlySpaced(track->road.centre, spacing);
        for (std::size_t step = 0; step < points.size(); ++step) {
            // A point closer than 0.25 to an earlier road's centre line belongs to that road, so
            // the order of the roads decides who keeps a shared stretch. `step` still counts the
            // skipped points, which keeps patterns such as the bridge posts in rhythm.
            const auto shared = [&](const Track& earlier) { return earlier.aside(points[step]) < 0.25f; };
            if (std::none_of(tracks.begin(), track, shared))
                visit(track->road, Pose{points[step], directionAt(points, step)}, step);
        }
    }
}

// Runs for paved roads too; paintAsphalt then covers most of it and leaves the dirt as a verge.
void paintDirt(Canvas& canvas, const Layout& layout, const std::vector<Track>& tracks) {
    const Palette& palette = paletteOf(layout);
    const bool snowy = layout.plan.landscape == Landscape::snow;
    canvas.colour.forEach([&](int i, vec2 p) {
        const float outside = layout.road(p);
        if (outside > 1.6f) return;
        // Noise moves the edge in and out, so the dirt has no ruler-straight border. Negative is
        // on the road.
        const float rough = fractal(p * 1.2f, 4), edge = outside + rough * 0.5f + noise(p * 0.35f) * 0.3f;

        float rut = 0, streaks = 0;
        for (const Track& track : tracks) {
            const float aside = track.aside(p) + noise(p * 0.5f) * 0.2f;
            // The distance has no sign, so one test at 0.8 from the centre line makes both wheel
            // ruts.
            rut = glm::max(rut, fade(0.3f, 0.04f, std::abs(aside - 0.8f)));
            // The noise changes fast across the road and slowly along it, which stretches it into
            // streaks that follow the traffic.
            if (aside < 2) streaks = noise({aside * 8, noise(p * 0.25f) * 3});
        }
        rut *= 0.65f + noise(p * 0.4f + 5.f);

        const float inside = fade(0.1f, -0.12f, edge), verge = fade(-0.7f, 0, edge);
        const float shade =
            0.66f + rough * 0.25f + noise(p * 0.18f) * 0.25f + streaks * 0.2f + noise(p * 13.f) * 0.2f - rut * 0.26f;
        canvas.tint(i, palette.road(0.75f), fade(1.1f, -0.2f, edge + rough) * 0.3f);
        canvas.tint(i, palette.road(shade + verge * (snowy ? 0.3f : -0.2f)), inside);
        // The road puts out any glow painted under it before.
        canvas.glow[i] *= 1 - fade(0.6f, 0, edge);
        // A low bank just outside the edge, higher where snow is pushed aside, then the sunken bed
        // with its ruts.
        canvas.height[i] += fade(0.55f, 0, std::abs(edge - 0.25f)) * (snowy ? 0.12f : 0.035f) -
                            fade(0.15f, -0.35f, edge) * 0.08f +
                            inside * (streaks * 0.018f + rough * 0.03f - rut * 0.045f);
    });
}

void paintAsphalt(Canvas& canvas, const Layout& layout, const std::vector<Track>& tracks) {
    const Palette& palette = paletteOf(layout);
    canvas.colour.forEach([&](int i, vec2 p) {
        if (layout.road(p) > 0.3f) return;
        float outside = farAway, polish = 0;
        for (const Track& track : tracks) {
            if (!track.road.paved) continue;
            // The asphalt ends 0.12 inside the road's edge: at width 4, a point 1.5 from the
            // centre gets 1.5 - 2 + 0.12 = -0.38. The minimum joins roads into one surface at
            // junctions.
            outside = glm::min(outside, track.aside(p) - track.road.width / 2 + 0.12f);
            polish = glm::max(polish, fade(0.5f, 0, std::abs(track.aside(p) - 0.85f)));
        }
        // Without a paved road `outside` is still farAway, so the dirt stays as it is.
        if (outside > 0.3f) return;

        const float rough = fractal(p * 0.9f, 4), worn = noise(p * 0.22f);
        const float crack = fade(0.04f, 0, cellAt(p * 0.7f + swirl(p * 2.f) * 0.3f).toEdge) * fade(0, 0.3f, worn);
        vec3 paint = rgb(0x77777a) * (1 + rough * 0.16f + noise(p * 15.f) * 0.16f - polish * 0.1f - crack * 0.4f);
        // Edge lines, 0.25 inside the asphalt. They break off within junctions, where the joined
        // surface is deeper than that, and wear away with the noise.
        paint = glm::mix(paint, rgb(0xdedacb),
                         fade(0.07f, 0.04f, std::abs(outside + 0.25f)) * fade(0.45f, -0.1f, rough) * 0.8f);
        paint =
            glm::mix(paint, palette.land(0.7f), fade(0.1f, 0.5f, rough * 0.6f - worn * 0.6f + outside * 0.25f) * 0.75f);

        const float inside = fade(0.04f, -0.04f, outside + rough * 0.16f);
        canvas.tint(i, paint, inside);
        // Blends towards the floor instead of adding, which flattens the ruts and banks that
        // paintDirt left.
        canvas.height[i] = glm::mix(canvas.height[i], canvas.floor[i] - crack * 0.01f, inside);
    });
}

/// Mixes a colour into a small rectangle, patchily, as old paint or the print of a tread.
void print(Canvas& canvas, const Solid& mark, float strength) {
    canvas.colour.forEach(mark.bounds(), [&](int i, vec2 p) {
        canvas.tint(i, mark.colour, Canvas::coverage(mark.distance(p)) * strength * fade(0.5f, -0.1f, noise(p * 3.f)));
    });
}

/// One slice of a bridge, half a unit long, with a post at every fourth.
void paintSpan(Canvas& canvas, const Layout& layout, const Road& road, const Pose& pose, std::size_t step) {
    const Landscape landscape = layout.plan.landscape;
    const bool timber = !road.paved && landscape != Landscape::ash && landscape != Landscape::desert;
    const float shade = 0.9f + 0.2f * jitter(static_cast<int>(step), 0).x,
                snow = landscape == Landscape::snow ? 0.3f : 0;
    const vec3 deck = timber ? rgb(0x9d8a6c) * shade : rgb(0x99948a) * (0.5f + shade / 2);
    const vec3 rail = timber ? rgb(0x6e583e) : rgb(0xb9b3a5);

    // Slices are 0.62 long but come every 0.5, so they overlap. Alternating tops of 0.2 and 0.212
    // keep the overlapping decks from lying at the same height.
    paintSolid(canvas, {Shape::box, pose, {0.62f, road.width + 0.2f}, 0, 0.2f + step % 2 * 0.012f, deck}, snow);
    for (const float side : {-1.f, 1.f}) {
        const Pose edge{pose.toWorld({0, side * (road.width / 2 + 0.1f)}), pose.forward};
        canvas.stroke({edge.toWorld({-0.3f, 0}), 0.5f, 0.13f}, {edge.toWorld({0.3f, 0}), 0.5f, 0.13f}, rail);
        // Four steps of 0.5 put the posts 2 units apart.
        if (step % 4 == 0) paintSolid(canvas, {Shape::hip, edge, vec2(0.5f), 0.7f, 0.8f, rail * 1.1f}, snow);
    }
}

}  // namespace

void paintRoads(Canvas& canvas, const Layout& layout) {
    const std::vector<Track> tracks = tracksOf(layout);
    canvas.level();
    paintDirt(canvas, layout, tracks);
    paintAsphalt(canvas, layout, tracks);

    // Dashes 1.1 long every 2.2 leave gaps as long as the dashes.
    walkRoads(tracks, 2.2f, [&](const Road& road, const Pose& pose, std::size_t) {
        if (road.paved) print(canvas, {.pose = pose, .size = {1.1f, 0.13f}, .colour = rgb(0xe2c76a)}, 0.85f);
    });
    walkRoads(tracks, 0.22f, [&](const Road& road, const Pose& pose, std::size_t) {
        if (road.paved) return;
        // Both wheels share one shift, so the prints weave together and stay 1.3 apart. Where
        // `depth` falls to 0 they vanish.
        const float wander = noise(pose.at * 0.12f) * 1.1f, depth = fade(-0.2f, 0.3f, noise(pose.at * 0.15f + 8.f));
        for (const float side : {-0.65f, 0.65f}) {
            const Pose tread{pose.toWorld({0, side + wander}), pose.forward};
            print(canvas, {.pose = tread, .size = {0.09f, 0.34f}, .colour = paletteOf(layout).road(0)}, depth * 0.42f);
        }
    });
}

void paintBridges(Canvas& canvas, const Layout& layout) {
    walkRoads(tracksOf(layout), 0.5f, [&](const Road& road, const Pose& pose, std::size_t step) {
        // Tests both edges and the middle, so a road that meets the shore at a slant is carried as
        // soon as one side nears water. The 0.7 starts the bridge on dry land.
        const auto isWet = [&](float side) { return layout.water(pose.toWorld({0, side * road.width / 2})) < 0.7f; };
        if (isWet(-1) || isWet(0) || isWet(1)) paintSpan(canvas, layout, road, pose, step);
    });
}

}  // namespace ember
