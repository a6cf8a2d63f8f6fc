/*
 * Computes the ground's first relief and then raises cliffs and mountains out of it. paintLand
 * picks one cover function by landscape, gives it a Spot with the shared noise values, and
 * overwrites colour, glow, height and cover. paintCliffs tints and adds to what is there, so it
 * has to run afterwards. Both work from signed distances in the layout, and noise is mostly
 * sampled at points shifted by the level's noise origin, which gives each origin its own pattern.
 */
#include "terrain/paint/painter.h"

namespace ember {
namespace {

constexpr float cliffHeight = 2.4f;

// The height is relative: paintLand flattens a cover's height near water and roads, and
// paintCliffs adds a rock's height to the land already there.
struct Surface {
    vec3 colour;
    float height;
    vec3 glow{};
};

/// What the covers of all landscapes start from, at one point.
struct Spot {
    vec2 p;       ///< moved by the level's noise origin
    float tone;   ///< broad light and dark, 0 to 1
    float grain;  ///< fine speckle around 0
    float shore;  ///< distance to the water
    const Palette& palette;
};

/// Ripples that the wind has combed into sand or snow, -1 to 1.
float ripples(vec2 p, float perUnit) {
    // (0.8, -0.6) has length 1, so perUnit is the number of ripples per world unit; the noise
    // bends their crests.
    const float phase = (p.x * 0.8f - p.y * 0.6f + fractal(p * 0.3f, 3) * 1.5f) * perUnit * fullTurn;
    // Shifting the phase by its own sine makes the wave climb faster than it falls, while the
    // outer sine keeps it within -1 to 1.
    return std::sin(phase + 0.5f * std::sin(phase));
}

/// Long crests with a gentle and a steep side, 0 to 1.
float dunes(vec2 p) {
    const float phase = glm::fract((p.x * 0.85f - p.y * 0.5f) * 0.11f + fractal(p * 0.07f, 2) * 1.3f);
    // Climbs over 0.7 of the phase and drops over the other 0.3: phase 0.35 gives 0.5, 0.7 gives 1
    // and 0.85 gives 0.5 again.
    const float crest = phase < 0.7f ? phase / 0.7f : (1 - phase) / 0.3f;
    // The polynomial flattens the foot and keeps the crest sharp, as 0.5 becomes 0.375 and 1 stays
    // 1. The broad noise leaves stretches without dunes.
    return crest * crest * (2 - crest) * fade(-0.3f, 0.3f, noise(p * 0.08f + 9.f));
}

Surface meadowAt(const Spot& at) {
    const float tussocks = fractal(at.p * 1.3f, 3);
    const float bare = fade(0.42f, 0.62f, fractal(at.p * 0.17f + 40.f, 4) + tussocks * 0.35f);
    const float bank = fade(0.9f, 0.35f, at.shore + tussocks * 0.9f);
    const vec3 grass = at.palette.land(at.tone + tussocks * 0.25f);
    // The larger share wins instead of the sum, so the mix stays within range where a bare patch
    // meets a bank. Bare patches keep at least 0.3 of the grass.
    return {glm::mix(grass, at.palette.soil(0.5f + bank * 0.25f + tussocks * 0.5f), glm::max(bare * 0.7f, bank)),
            tussocks * 0.07f};
}

Surface desertAt(const Spot& at) {
    const float rough = fractal(at.p * 1.2f, 3);
    const float pan = fade(0.16f, 0.36f, fractal(at.p * 0.1f + 40.f, 3) + rough * 0.12f);
    Surface sand{at.palette.land(at.tone + 0.1f), dunes(at.p) * 0.75f};
    sand.height += ripples(at.p, 2.1f) * 0.014f * (1 - pan) * fade(-0.35f, 0.2f, noise(at.p * 0.23f));
    // Cells matter just where there is a pan, so the lookup is skipped elsewhere.
    if (pan > 0) {
        const Cell plate = cellAt(at.p * 1.3f + swirl(at.p * 2.f) * 0.25f);
        // Squaring the pan makes cracks die out before its colour does: at a pan of 0.5 they have
        // a quarter of their strength.
        const float crack = fade(0.09f, 0.01f, plate.toEdge) * pan * pan;
        sand.colour = glm::mix(sand.colour, at.palette.soil(0.7f + plate.luck.x * 0.2f + rough * 0.4f - crack * 0.6f),
                               pan * 0.85f);
        sand.height -= crack * 0.02f;
    }
    // The product of two fades leaves a belt of green near the water but not right at its edge.
    const float oasis = fade(2.6f, 1.2f, at.shore + rough * 2.2f) * fade(0.1f, 0.6f, at.shore);
    sand.colour = glm::mix(sand.colour, at.palette.leaves(0.62f + rough * 0.6f), oasis * 0.85f);
    return sand;
}

Surface snowAt(const Spot& at) {
    const float rough = fractal(at.p * 1.1f, 4);
    const float scoured = fade(0.46f, 0.6f, fractal(at.p * 0.15f + 40.f, 3) + rough * 0.45f);
    const float combed = ripples(at.p, 0.9f) * 0.016f * fade(-0.1f, 0.4f, noise(at.p * 0.2f));
    return {glm::mix(at.palette.land(at.tone + 0.15f), at.palette.soil(0.55f + rough + at.grain), scoured * 0.8f),
            dunes(at.p * 1.3f) * 0.45f + fractal(at.p * 0.45f, 2) * 0.22f + rough * 0.035f + combed - scoured * 0.05f};
}

Surface coastAt(const Spot& at) {
    const float tussocks = fractal(at.p * 1.2f, 3), drift = fractal(at.p * 0.14f + 40.f, 3);
    // Sand comes from the shore belt or from inland drifts, whichever is stronger; drifts reach
    // 0.75 at most, so some grass shows through.
    const float beach = glm::max(fade(2.5f, 1.7f, at.shore + tussocks * 1.3f - drift * 2.6f),
                                 0.75f * fade(0.2f, 0.65f, drift + tussocks * 0.2f));
    const vec3 sand = at.palette.soil(0.72f + tussocks * 0.2f + drift * 0.3f);
    const vec3 grass = at.palette.land(at.tone + tussocks * 0.25f + fade(5, 2, at.shore) * 0.22f);
    return {glm::mix(grass, sand, beach), glm::mix(0.06f + tussocks * 0.07f, ripples(at.p, 2.4f) * 0.006f, beach)};
}

Surface ashAt(const Spot& at) {
    const float rough = fractal(at.p * 1.1f, 4);
    const float heat = fade(4.5f, 0, at.shore + rough * 2);
    // Heat near the shore forces a crust even where the noise would leave loose ash.
    const float crust = glm::max(fade(-0.02f, 0.25f, fractal(at.p * 0.11f + 40.f, 3) + rough * 0.2f), heat);
    const Cell plate = cellAt(at.p * 0.75f + swirl(at.p * 1.4f) * 0.35f);
    const float crack = fade(0.08f, 0.005f, plate.toEdge) * crust;
    const float embers = glm::max(heat * heat, fade(0.25f, 0.55f, noise(at.p * 0.16f - 20.f)) * 0.8f);

    vec3 colour = at.palette.land(at.tone + 0.25f + rough * 0.3f - crust * (0.35f - plate.luck.x * 0.2f));
    colour = glm::mix(colour, at.palette.soil(0.7f + rough), fade(0.1f, 0.5f, fractal(at.p * 0.13f - 70.f, 3)) * 0.6f);
    // Height changes linearly across a plate and is 0 at its centre, so each plate leans its own
    // way and steps appear at the cracks.
    const float tilt = glm::dot(plate.toCentre, plate.luck - 0.5f) * 0.16f * crust;
    return {colour * (1 - crack * 0.5f), dunes(at.p) * 0.35f + rough * 0.07f + tilt - crack * 0.04f,
            at.palette.water(0.3f + embers * 0.35f) * crack * embers};
}

/// The ridges and gullies of a mountain `depth` units in from its foot.
float summitAt(vec2 p, float depth) {
    const vec2 bent = p + swirl(p * 0.3f) * 1.2f;
    // The absolute value folds the noise at 0, which makes sharp ridges along its zero lines;
    // elsewhere both terms cut gullies.
    const float ridges = 1.3f - 4.2f * std::abs(noise(bent * 0.15f)) - 1.1f * std::abs(noise(bent * 0.42f));
    // The steady climb starts 1.3 units in, so a depth of 5 adds 1.11. The ridges fade in with
    // depth, which keeps the foot joined to the cliff face.
    return glm::max(depth - 1.3f, 0.f) * 0.3f + fade(0.8f, 4, depth) * (ridges + 1.2f);
}

/// Bare rock that rises from the outline in `field`. Blocks take the height of their centres, which breaks the face
/// into ledges; higher up they weather away.
Surface rockAt(const Layout& layout, const Field& field, vec2 p, bool summit) {
    const vec2 bent = p + swirl(p * 1.1f) * 0.25f;
    const Cell block = cellAt(bent * 0.62f), chip = cellAt(bent * 1.9f);
    // The field is negative inside, hence the sign. Sampling near the centres of block and chip
    // gives neighbouring pixels almost the same depth, and so a ledge.
    const float depth = -field(p + block.toCentre * 0.7f + chip.toCentre * 0.16f);
    const float grain = fractal(p * 1.6f, 4);
    // Falls from 1 towards 0.3 deep inside a summit, and with it the clefts, tilts and block
    // colours weaken.
    const float broken = summit ? 1 - 0.7f * fade(1.5f, 3.5f, -field(p) + noise(p * 0.3f) * 3) : 1;

    float height = cliffHeight * glm::clamp(depth / (Layout::cliffWidth - 0.3f), 0.f, 1.f);
    if (summit) height += summitAt(p + block.toCentre * 0.3f * broken + layout.noiseOrigin, -field(p));
    const float cleft =
        (fade(0.08f, 0, block.toEdge) * 0.7f * block.luck.y + fade(0.1f, 0, chip.toEdge) * 0.12f) * broken;
    height += (glm::dot(block.toCentre, block.luck - 0.5f) * 0.6f + glm::dot(chip.toCentre, chip.luck - 0.5f) * 0.1f) *
              broken;
    // Sampled by height alone, so the bands run level round the rock. The height must have its
    // block tilts by now for the bands to follow them.
    const float strata = noise({height * 2.4f, 0.5f});
    const float shade = 0.45f + height * 0.06f + strata * 0.3f + block.luck.x * 0.14f * broken + grain * 0.25f;
    return {paletteOf(layout).rock(shade - cleft * 0.45f), height + grain * 0.1f - cleft * 0.08f};
}

}  // namespace

void paintLand(Canvas& canvas, const Layout& layout) {
    // Indexed by the landscape's number, so the order must match the enum, the graininess below,
    // the clinging shares in paintCliffs and the palettes in paletteOf.
    constexpr Surface (*covers[])(const Spot&) = {meadowAt, desertAt, snowAt, coastAt, ashAt};
    constexpr float graininess[] = {0.2f, 0.1f, 0.035f, 0.13f, 0.3f};
    const int landscape = static_cast<int>(layout.plan.landscape);
    const Palette& palette = paletteOf(layout);

    canvas.colour.forEach([&](int i, vec2 point) {
        const vec2 p = point + layout.noiseOrigin;
        const float hills = fractal(p * 0.075f, 2), shore = layout.water(point);
        const Spot spot{p, 0.48f + hills * 0.45f + fractal(p * 0.2f + 7.f, 3) * 0.42f, noise(p * 14.f), shore, palette};
        const Surface surface = covers[landscape](spot);
        const float underTrees = fade(0.7f, -0.6f, layout.canopy(point));

        canvas.colour[i] = surface.colour * (1 + spot.grain * graininess[landscape]) * (1 - underTrees * 0.12f);
        canvas.glow[i] = surface.glow;
        canvas.height[i] = (hills * 1.7f * fade(0, 7, shore) +
                            surface.height * fade(-1, 1.5f, shore) * fade(-2, 2, layout.road(point)));
        // Full cover everywhere, so light() treats no ground pixel as empty.
        canvas.cover[i] = 1;
    });
}

void paintCliffs(Canvas& canvas, const Layout& layout) {
    // How much of the land's own cover clings to the rock, by landscape.
    constexpr float clinging[] = {0, -0.3f, 0.26f, -0.04f, -0.15f};
    const float cling = clinging[static_cast<int>(layout.plan.landscape)];
    const Palette& palette = paletteOf(layout);

    canvas.colour.forEach([&](int i, vec2 p) {
        const float crag = layout.crag(p), plateau = layout.plateau(p), foot = glm::min(crag, plateau);
        // Between 1.5 and 0.5 units outside the foot the ground gets just a patchy stain of rock
        // colour; the rock itself is worked out nearer in.
        if (foot > 1.5f) return;
        const float patches = fractal(p * 0.7f + layout.noiseOrigin, 4);
        canvas.tint(i, palette.rock(0.45f + noise(p * 9.f)),
                    fade(1, -0.2f, foot + patches * 1.4f) * fade(-1, 0, foot) * 0.6f);
        if (foot > 0.5f) return;

        // Where both outlines overlap, the one that the point lies deeper in decides the kind of
        // rock.
        const bool summit = crag < plateau;
        const Surface rock = rockAt(layout, summit ? layout.crag : layout.plateau, p, summit);
        const float risen = fade(0.15f, -0.1f, foot + patches * 0.4f);
        // Starts about cliffWidth in from a plateau's edge, where the face ends and the land's
        // cover returns. Summits have no such top.
        const float onTop = summit ? 0 : fade(0.25f, -0.1f, foot + Layout::cliffWidth - patches * 0.9f);
        const float drifts = noise(p * 0.2f - layout.noiseOrigin) * 0.7f + patches * 0.4f;
        const float overgrown = glm::max(onTop, fade(0.08f, 0.2f, drifts + cling) * fade(-1, -2.6f, foot));
        canvas.tint(i, rock.colour, risen * (1 - overgrown));
        canvas.colour[i] *= 1 + onTop * 0.09f;
        canvas.glow[i] *= 1 - risen * (1 - onTop);
        // Added to the land's height. With risen at 1, a rock height of 2 lifts the land by 2,
        // while a plateau's top lifts it by 2.5 whatever the rock's height, so the hills still
        // show there.
        canvas.height[i] += glm::mix(glm::max(rock.height, 0.f), cliffHeight + 0.1f, onTop) * risen;
    });
}

}  // namespace ember
