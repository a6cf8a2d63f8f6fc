/*
 * Floods the low ground with sea, ice or lava, and makes a separate layer of glints for the open
 * water. paintWater turns the distance to the shore into a depth, sinks the ground towards the
 * water level and passes wet pixels on to paintLava or paintSea; on snow, paintSea ends with
 * paintIce in place of foam. Depth is positive in the water and slightly negative on the wet
 * shore, where the painters blend in.
 */
#include "terrain/paint/painter.h"

namespace ember {
namespace {

constexpr float waterLevel = -0.3f;

/// The net of bright lines that waves draw, 0 to 1.
float caustics(vec2 p) {
    return fade(0.16f, 0, cellAt(p + swirl(p * 0.9f) * 0.8f).toEdge);
}

void paintLava(Canvas& canvas, const Palette& palette, int i, vec2 p, float depth) {
    const vec2 flow = p + swirl(p * 0.22f) * 2.2f + swirl(p * 0.9f) * 0.35f;
    const Cell raft = cellAt(flow * 0.8f), scab = cellAt(flow * 2.6f);
    const float churn = fractal(flow * vec2(0.5f, 1.3f), 4);
    const float open = fade(0.1f, 1.5f, depth) * fade(-0.4f, 0.25f, noise(p * 0.22f) + churn * 0.3f);
    // The small cells keep at least 0.1 here, so the cracks between the big rafts are the hottest.
    const float seam = glm::min(raft.toEdge, scab.toEdge * 0.8f + 0.1f);
    const float crust = fade(0, 0.2f, seam - open * open * 0.35f + churn * 0.1f) * fade(1, 0.55f, open);
    const float skin = fade(0, 0.4f, scab.toEdge) * 0.08f;
    const float heat = (0.48f + open * 0.26f + churn * 0.45f - skin) * (1 - crust * 0.85f);

    const float wet = fade(-0.05f, 0.1f, depth);
    // The colour goes black where the crust is open, leaving the melt to the glow alone.
    canvas.tint(i, palette.soil(0.2f + churn) * crust, wet);
    canvas.glow[i] = glm::mix(canvas.glow[i], palette.water(heat) * (1 - crust * 0.72f), wet);
    canvas.height[i] += crust * wet * (0.05f + churn * 0.08f);
}

/// A shelf of ice along the shore, breaking up into floes, except where boats keep the water open.
void paintIce(Canvas& canvas, const Layout& layout, int i, vec2 p, float depth) {
    const Cell floe = cellAt(p * 0.75f + swirl(p * 1.5f) * 0.2f);
    // The cells were found in coordinates scaled by 0.75, hence the division. Judging at the
    // centre makes a floe float or sink as a whole.
    const vec2 centre = p + floe.toCentre / 0.75f;
    const float out = -layout.water(centre) - noise(centre * 0.2f) * 2;
    const bool channel = layout.traffic(centre) < 0.3f && layout.road(centre) > 0.3f;
    // Close to the shore all floes stay outside the channel. Further out fewer do: at 2 the luck
    // must be below 0.6 - 0.34 = 0.26.
    const bool afloat = !channel && (out < 0.9f || floe.luck.x < 0.6f - out * 0.17f);
    const float gap = 0.03f + fade(0.3f, 2.5f, out) * 0.25f;
    // Ice in the shallowest water ignores the channel, so the shore stays frozen there as well.
    const float ice =
        glm::max(afloat ? fade(gap, gap + 0.04f, floe.toEdge) : 0, fade(0.4f, 0.3f, depth)) * fade(-0.1f, 0.05f, depth);
    canvas.tint(i, glm::mix(rgb(0x9cc3d8), rgb(0xdeeaf2), floe.luck.y * 0.6f + 0.25f + fractal(p * 1.5f, 3) * 0.7f),
                ice);
    canvas.height[i] += ice * 0.07f;
}

void paintSea(Canvas& canvas, const Layout& layout, int i, vec2 p, float depth) {
    const Palette& palette = paletteOf(layout);
    const float shelf = layout.plan.landscape == Landscape::coast ? 3.6f : 2.1f;
    const float bed = fractal(p * 0.3f + layout.noiseOrigin, 4), chop = fractal(p * vec2(1.1f, 2.2f), 3);
    // Deepens quickly at first and then levels off: at a depth equal to `shelf` it reaches about
    // 0.63. The larger shelf keeps coastal water light further out.
    const float deep = 1 - std::exp(-glm::max(depth * (1 + bed * 0.8f), 0.f) / shelf);

    vec3 paint = palette.water(deep * 1.05f + bed * 0.1f);
    paint *= 1 - fade(0.15f, 0.35f, fractal(p * 0.6f + 30.f, 4)) * 0.2f * fade(0.85f, 0.4f, deep);  // weed on the bed
    paint += caustics(p * 1.25f) * 0.13f * (1.05f - deep) * (0.6f + bed);
    // Thin at the edge and opaque from a depth of 0.6, so the bed shows through the shallows.
    canvas.tint(i, paint, fade(-0.03f, 0.05f, depth) * (0.55f + 0.45f * fade(0, 0.6f, depth)));
    canvas.height[i] += (chop * 0.045f + noise(p * vec2(0.3f, 0.7f)) * 0.12f) * fade(0, 1.5f, depth);
    if (layout.plan.landscape == Landscape::snow) return paintIce(canvas, layout, i, p, depth);

    const float froth = fractal(p * 3.2f, 3), swell = noise(p * 0.45f);
    float foam = fade(0.24f + swell * 0.18f, 0.03f, depth + froth * 0.22f) * fade(-0.04f, 0.02f, depth);
    if (layout.plan.landscape == Landscape::coast) {
        // A second line of foam where the depth is about 1.05. It starts sharply on the shore side
        // and trails off towards the sea.
        const float breaker = depth + swell * 0.9f + froth * 0.3f - 1.05f;
        foam += fade(-0.06f, 0, breaker) * fade(0.45f, 0, breaker) *
                fade(-0.25f, 0.25f, noise(p * 0.3f + 4.f) + froth) * 0.75f;
    }
    foam += fade(0.22f, 0, layout.obstacle(p) + froth * 0.3f) * fade(0, 0.2f, depth) * 0.6f;
    // The kinds of foam add up and may pass 1, so the sum is capped.
    canvas.tint(i, rgb(0xeef7f2), glm::min(foam, 1.f) * 0.85f);
}

}  // namespace

void paintWater(Canvas& canvas, const Layout& layout) {
    const Palette& palette = paletteOf(layout);
    const bool lava = layout.plan.landscape == Landscape::ash;
    canvas.colour.forEach([&](int i, vec2 p) {
        const float shore = layout.water(p);
        // The lava's light on the shore below also fades to nothing at 3, so stopping here leaves
        // no visible edge.
        if (shore > 3) return;
        // Rock stands in the water; everything else is flooded.
        const float depth =
            glm::min(-shore + fractal(p * 1.8f, 2) * 0.14f, glm::min(layout.crag(p), layout.plateau(p)) + 0.1f);

        // A dark wet strip along the shore, left out on snow.
        canvas.colour[i] *= 1 - 0.2f * fade(-0.55f, -0.15f, depth) * (layout.plan.landscape != Landscape::snow);
        canvas.height[i] =
            glm::mix(canvas.height[i], waterLevel, fade(-0.9f, 0.05f, depth) * fade(-0.2f, 0.1f, layout.cliff(p)));
        if (lava) canvas.glow[i] += palette.water(0.45f) * 0.26f * std::pow(fade(3, -0.5f, shore), 2.f);
        // The earliest blend in the painters, that of the ice, starts at -0.1, so nothing is lost
        // by stopping here.
        if (depth < -0.1f) return;
        lava ? paintLava(canvas, palette, i, p, depth) : paintSea(canvas, layout, i, p, depth);
    });
}

Picture paintGlints(const Layout& layout) {
    const bool lava = layout.plan.landscape == Landscape::ash;
    // Wider on snow, where ice covers the water near the shore.
    const float margin = layout.plan.landscape == Landscape::snow ? 1.3f : 0.5f;
    const vec3 colour = lava ? rgb(0xffa030) : rgb(0xe2f6ff);
    Picture glints(layout.plan.map, 24, {colour, 0});
    glints.forEach(layout.waterBounds(), [&](int i, vec2 p) {
        // The distance to the nearest thing that would interrupt the water: shore, road, obstacle
        // or cliff.
        const float room = std::min({-layout.water(p), layout.road(p) - 0.4f, layout.obstacle(p), layout.cliff(p)});
        if (room < margin) return;
        const float crests = caustics(p * vec2(0.6f, 1.5f) + 11.f) * fade(-0.05f, 0.45f, fractal(p * 0.8f, 2));
        const float sheen = fade(0, 0.6f, fractal(p * (lava ? vec2(0.6f) : vec2(0.5f, 1.4f)), 2));
        // Starts from 0 at the margin, so the glints have no hard border.
        glints[i].a = (lava ? sheen * 0.4f : crests * 0.42f + sheen * 0.08f) * fade(margin, margin + 0.7f, room);
    });
    return glints;
}

}  // namespace ember
