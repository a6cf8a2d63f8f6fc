/*
 * Paints solid objects, from flat yards to roofs, craters and rocks. paintSolid sends craters and
 * rocks their own way; for other shapes it combines the distance to the outline, a roof profile
 * and the texture of the finish into a colour and a height for each pixel. paintProps does this
 * for the layout's solids in their order and then adds the loose rocks.
 */
#include "terrain/paint/painter.h"

namespace ember {
namespace {

/// How far up from its eaves to its top a solid is at a point of its own frame, 0 to 1.
float profileOf(const Solid& solid, vec2 local) {
    const vec2 half = solid.size / 2.f, share = glm::abs(local) / half;
    // The 0.92 leaves a height of about 0.28 at the eaves, so vaults and domes end in a small
    // wall. The maximum guards the root beyond the edge, as in a dome's corners.
    const auto arch = [](float aside) { return std::sqrt(glm::max(1 - aside * aside * 0.92f, 0.f)); };
    switch (solid.shape) {
        case Shape::gable: return 1 - share.y;
        case Shape::hip:
            // All four sides get the same slope: on a 4 by 2 roof, a point 1.5 from the middle
            // along the ridge gives min(0.5, 1) / 1 = 0.5.
            return glm::min(half.x - std::abs(local.x), half.y - std::abs(local.y)) / glm::min(half.x, half.y);
        case Shape::vault: return arch(share.y);
        case Shape::dome: return arch(glm::length(share));
        case Shape::cone: return 1 - glm::length(share);
        default: return 1;
    }
}

/// What a finish does to a surface: a factor on its colour and a bump on its height.
struct Texture {
    float shade = 1;
    float bump = 0;
};

Texture courses(vec2 local, vec2 block, float variety) {
    vec2 place = local / block;
    // Shifts each row by half a block against the next, as in a brick wall.
    place.x += 0.5f * floorToInt(place.y);
    // Measured in map units, not in shares of a block, so joints are equally wide for small tiles
    // and long planks.
    const vec2 toJoint = (0.5f - glm::abs(glm::fract(place) - 0.5f)) * block;
    const float joint = fade(0.035f, 0.005f, glm::min(toJoint.x, toJoint.y));
    return {1 + (jitter(floorToInt(place.x), floorToInt(place.y)).x - 0.5f) * variety - joint * 0.22f, -joint * 0.012f};
}

Texture textureOf(Finish finish, vec2 local) {
    switch (finish) {
        case Finish::tiles: return courses(local, {0.26f, 0.2f}, 0.25f);
        // Swapping the axes lays the long boards along the solid's y.
        case Finish::planks: return courses({local.y, local.x}, {9, 0.28f}, 0.3f);
        case Finish::stone: return courses(local, {0.8f, 0.55f}, 0.16f);
        case Finish::ribs: return {1 + 0.05f * std::sin(local.x * 24), 0.016f * std::sin(local.x * 24)};
        case Finish::furrows: {
            const float row = std::sin(local.y * 15 + noise(local) * 1.2f), crop = noise(local * 9.f);
            return {0.95f + 0.13f * row + 0.3f * crop, 0.03f * row + 0.04f * crop};
        }
        case Finish::stripes: return {glm::mix(0.18f, 1.f, fade(-0.3f, 0.3f, std::sin((local.x + local.y) * 11))), 0};
        default: return {};
    }
}

void digCrater(Canvas& canvas, const Solid& crater) {
    canvas.colour.forEach(Bounds::around(crater.pose.at, crater.size.x), [&](int i, vec2 p) {
        const vec2 local = crater.pose.toLocal(p) / (crater.size / 2.f);
        // 1 is the crater's nominal edge, and the noise makes it uneven.
        const float out = glm::length(local) * (1 + 0.25f * fractal(p * 1.2f, 3));
        // Dividing by the length leaves little but the direction, which draws the noise out into
        // rays. The 0.01 avoids dividing by zero in the middle, and the position gives craters
        // different rays.
        const float rays = noise(local / (glm::length(local) + 0.01f) * 4.f + crater.pose.at);
        // `top` acts as the depth here: with 0.4 the middle sinks by 0.4 and the rim rises by 0.35
        // * 0.4 = 0.14.
        canvas.height[i] += crater.top * (0.35f * fade(0.5f, 0, std::abs(out - 0.95f)) - fade(0.95f, 0.1f, out));
        canvas.height[i] += fractal(p * 4.f, 2) * 0.06f * fade(1.6f, 0.9f, out);
        canvas.tint(i, crater.colour * (0.6f + 0.9f * out), 0.85f * fade(1.5f + rays * 0.7f, 0.7f, out));
    });
}

}  // namespace

void paintSolid(Canvas& canvas, const Solid& solid, float snow) {
    const vec3 snowColour = rgb(0xe4ebf2);
    if (solid.shape == Shape::crater) return digCrater(canvas, solid);
    if (solid.shape == Shape::rock)
        return canvas.stone(solid.pose.at, solid.size.x / 2, solid.colour, snowColour, snow);

    canvas.colour.forEach(solid.bounds(), [&](int i, vec2 p) {
        float distance = solid.distance(p);
        // Hollows the shape out, leaving a band 0.09 of its size wide. At size 10, a distance of
        // -0.5 becomes -0.4 and stays inside, while -2 becomes 1.1 and falls outside.
        if (solid.shape == Shape::ring) distance = glm::max(distance, -distance - solid.size.x * 0.09f);
        if (distance > 0.3f) return;

        const vec2 local = solid.pose.toLocal(p);
        const Texture texture = textureOf(solid.finish, local);
        const float wear = fractal(p * 1.1f, 4);
        vec3 paint = solid.colour * texture.shade * (1 + wear * 0.22f);
        if (solid.finish == Finish::rust) paint = glm::mix(paint, rgb(0x6e3f26), fade(-0.1f, 0.3f, wear) * 0.8f);
        // Glowing surfaces stay free of snow.
        const float snowed =
            solid.finish == Finish::glow ? 0 : snow * fade(-0.3f, 0.4f, noise(p * 0.45f) + wear * 0.3f);
        paint = glm::mix(paint, snowColour, snowed);

        // A solid without height is a patch of ground: it gets a ragged edge and settles onto the
        // floor instead of standing on it.
        if (solid.top == 0) {
            const float amount = fade(0.1f, -0.12f, distance + wear * 0.3f);
            canvas.tint(i, paint, amount);
            canvas.height[i] = glm::mix(canvas.height[i], canvas.floor[i] + texture.bump, amount);
            return;
        }
        const float above = glm::mix(solid.eaves, solid.top, profileOf(solid, local)) + texture.bump;
        // Darkens the rim to set the solid off from its surroundings, but spares things narrower
        // than 0.2, which would be all rim.
        const float outline =
            1 - 0.3f * fade(-0.06f, -0.02f, distance) * fade(0.2f, 0.4f, glm::min(solid.size.x, solid.size.y));
        canvas.put(i, Canvas::coverage(distance), above, paint * outline);
        // The light reaches past the outline, as a halo on the ground around it.
        if (solid.finish == Finish::glow) canvas.glow[i] += solid.colour * 0.55f * fade(0.28f, -0.15f, distance);
    });
}

void paintProps(Canvas& canvas, const Layout& layout) {
    const Palette& palette = paletteOf(layout);
    const bool snowy = layout.plan.landscape == Landscape::snow;
    for (const Solid& solid : layout.solids) {
        // Roofs keep their snow; yards and runways are swept.
        const bool roof = solid.shape != Shape::box && solid.top > solid.eaves;
        paintSolid(canvas, solid, !snowy ? 0 : roof ? 0.75f : 0.25f);
    }

    // Separate dice from those of the plants, so changes to the rocks leave the plants alone.
    Dice dice(layout.plan.seed + 1);
    for (const Patch& rock : layout.rocks) {
        canvas.stone(rock.centre, rock.radius, palette.rock(dice.between(0.4f, 0.9f)), palette.land(0.6f),
                     snowy ? 0.4f : 0.02f);
    }
}

}  // namespace ember
