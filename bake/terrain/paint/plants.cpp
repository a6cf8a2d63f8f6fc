/*
 * Draws trees and small plants as many balls and strokes, varied by random numbers. paintTrees
 * picks a kind of tree from the landscape, slow noise and the distance to water; paintUndergrowth
 * throws random points at the map and decides from the ground there what to add. Both leave the
 * drawing to a Gardener with dice of its own, so the draws inside one plant don't disturb the
 * choice or place of the next. The undergrowth reads colours already on the canvas, so the ground
 * and roads must be painted before it.
 */
#include "terrain/paint/painter.h"

namespace ember {
namespace {

/// Paints a landscape's plants, each a little different from the last.
class Gardener {
public:
    // The canvas is held by reference and must outlive the gardener. Adding or removing a draw
    // from the dice changes the plants that follow, even with the same seed.
    Gardener(Canvas& canvas, const Layout& layout)
        : canvas_(canvas), palette_(paletteOf(layout)), dice_(layout.plan.seed + 2) {}

    /// A crown of boughs, each a ball hung with leaves. `base` is the height of its underside.
    void broadleaf(const Patch& tree, float base, vec3 hue) {
        // A dark ball fills the crown, so gaps between the leaves look like shade and not like
        // ground.
        canvas_.ball({tree.centre, base, tree.radius * 0.75f}, 0.6f, palette_.leaves(0.1f));
        const float tone = dice_.between(-0.1f, 0.14f);
        for (int bough = 0; bough < 13; ++bough) {
            // The first eight boughs form an even ring and the other five fill the middle. `out`
            // is a share of the tree's radius.
            const vec2 out =
                bough < 8 ? heading(bough * fullTurn / 8) * dice_.between(0.48f, 0.7f) : dice_.inDisc(0.4f);
            const float radius = tree.radius * dice_.between(0.28f, 0.42f);
            // Boughs sink towards the rim: the middle sits 0.85 radii above the base, a bough 0.7
            // out only 0.85 - 0.49 * 1.2 = 0.26.
            const float height = base + tree.radius * (0.85f - glm::dot(out, out) * 1.2f);
            // The count grows with the bough's area to keep the cover even: a radius of 0.5 gives
            // 20 + 105 = 125 leaves.
            for (int leaf = 0; leaf < 20 + radius * radius * 420; ++leaf) {
                const vec2 aside = dice_.inDisc(1);
                // Height on a half ball. The 1.01 keeps the root's argument above zero for leaves
                // right at the rim.
                const float lift = std::sqrt(1.01f - glm::dot(aside, aside));
                // High leaves, and boughs towards negative x and positive y, are lighter, as if
                // lit from the upper left.
                const float shade = tone + 0.3f + lift * 0.26f + (out.y - out.x) * 0.16f + dice_.between(-0.08f, 0.12f);
                canvas_.ball({tree.centre + out * tree.radius + aside * radius, height + lift * radius * 0.7f,
                              dice_.between(0.05f, 0.095f)},
                             0.5f, palette_.leaves(shade) * hue);
            }
        }
    }

    /// Tiers of needled branches, narrowing to the top.
    void fir(const Patch& tree, float snow) {
        constexpr int tiers = 5;
        for (int tier = 0; tier < tiers; ++tier) {
            // From the lowest tier to the highest, the reach shrinks from 1.05 to 0.25 radii and
            // the branches from 15 to 7.
            const float share = static_cast<float>(tier) / tiers, reach = tree.radius * (1.05f - share);
            const float height = 0.6f + tree.radius * share * 1.5f, start = dice_.between(0, fullTurn);
            const int branches = 15 - tier * 2;
            for (int branch = 0; branch < branches; ++branch) {
                // The jitter is at most a quarter of the spacing either way, so neighbours stay at
                // least half a spacing apart.
                const vec2 way = heading(start + (branch + dice_.between(-0.25f, 0.25f)) * fullTurn / branches);
                const Tip root{tree.centre, height + reach * 0.55f, reach * 0.2f};
                const Tip tip{tree.centre + way * reach * dice_.between(0.82f, 1.05f), height, 0.02f};
                const vec3 green = palette_.leaves(0.25f + share * 0.45f + dice_.between(-0.1f, 0.15f));
                canvas_.stroke(root, tip, green);
                feather(root, tip, reach * 0.26f, green * 1.12f);
                // `snow` is the chance that a branch carries a drift: 0 leaves the tree green,
                // 0.62 covers about three branches in five.
                if (!dice_.chance(snow)) continue;
                // The drift ends short of the tip and lies a little above the branch, so green
                // shows around it.
                const Tip drift = between(root, tip, dice_.between(0.68f, 0.85f));
                canvas_.stroke({root.at, root.height + 0.06f, root.radius * 1.1f},
                               {drift.at, drift.height + 0.08f, 0.04f + reach * 0.06f}, palette_.land(0.9f));
            }
        }
    }

    void palm(const Patch& tree) {
        const float start = dice_.between(0, fullTurn), crown = 1.2f + tree.radius * 0.7f;
        for (int frond = 0; frond < 14; ++frond) {
            // Turning 2.4 radians from one frond to the next keeps all fourteen from lining up.
            // Later fronds have more `youth`: they are shorter, start higher and tend to be
            // lighter.
            const float angle = start + frond * 2.4f, youth = frond / 14.f, curl = dice_.between(-0.16f, 0.16f);
            const vec3 green = palette_.leaves(0.4f + youth * 0.45f + dice_.between(-0.1f, 0.1f));
            Tip from{tree.centre, crown + youth * 0.3f, 0.035f};
            for (int joint = 0; joint < 4; ++joint) {
                const vec2 step = heading(angle + curl * joint) * tree.radius * (0.28f - youth * 0.08f);
                // The four joints change the height by 0.08, 0, -0.08 and -0.16, so a frond rises
                // first and then droops.
                const Tip to{from.at + step, from.height + 0.08f - joint * 0.08f, 0.025f};
                feather(from, to, tree.radius * (0.2f - std::abs(joint - 1.4f) * 0.045f) + 0.04f, green);
                canvas_.stroke(from, to, green * 1.25f);
                from = to;
            }
        }
        canvas_.ball({tree.centre, crown + 0.36f, 0.09f}, 1, rgb(0x8a7a38));
    }

    void burntTree(const Patch& tree) {
        const float start = dice_.between(0, fullTurn);
        for (int limb = 0; limb < 6; ++limb) {
            // Three levels of forking make 1 + 2 + 4 + 8 = 15 strokes a limb, or 90 a tree.
            fork({tree.centre, 0.6f, 0.12f * tree.radius}, start + limb * fullTurn / 6, tree.radius * 0.42f, 3);
        }
        canvas_.ball({tree.centre, 0.75f, 0.16f * tree.radius}, 1, palette_.leaves(0.55f));
    }

    void tuft(vec2 at, float size, int blades, vec3 paint) {
        for (int blade = 0; blade < blades; ++blade) {
            const vec2 lean = (dice_.inDisc(1) + vec2(0.25f, 0.45f)) * size;
            canvas_.stroke({at, 0, 0.02f}, {at + lean, size * 0.16f, 0.008f}, paint * dice_.between(0.88f, 1.25f));
        }
    }

private:
    static Tip between(const Tip& a, const Tip& b, float share) {
        return {glm::mix(a.at, b.at, share), glm::mix(a.height, b.height, share), glm::mix(a.radius, b.radius, share)};
    }

    /// Needles or leaflets on both sides of a stem, swept towards its end.
    void feather(const Tip& from, const Tip& to, float length, vec3 paint) {
        // The two ends must differ on the ground, because both the direction and the spacing
        // divide by their distance.
        const vec2 way = glm::normalize(to.at - from.at);
        // Leaflets stand 0.075 apart whatever the stem's length: a stem of 0.6 gives steps of
        // 0.125 and eight pairs.
        const float step = 0.075f / glm::distance(from.at, to.at);
        for (float share = step / 2; share < 0.95f; share += step) {
            const Tip stem = between(from, to, share);
            for (const float side : {-1.f, 1.f}) {
                const vec2 end =
                    stem.at + (leftOf(way) * side * 0.8f + way * 0.6f) * length * dice_.between(0.7f, 1.05f);
                canvas_.stroke({stem.at, stem.height, 0.036f}, {end, stem.height - length * 0.4f, 0.012f},
                               paint * dice_.between(0.88f, 1.12f));
            }
        }
    }

    void fork(const Tip& from, float angle, float length, int forksLeft) {
        const Tip to{from.at + heading(angle + dice_.between(-0.3f, 0.3f)) * length, from.height + length * 0.5f,
                     from.radius * 0.62f};
        canvas_.stroke(from, to, palette_.leaves(1 - forksLeft * 0.16f));
        if (forksLeft == 0) {
            // Embers on about 6 in 100 twig ends. They borrow the water colour, which on ash is
            // the colour paintWater uses for lava.
            if (dice_.chance(0.06f)) canvas_.ball({to.at, to.height, 0.045f}, 1, palette_.water(0.7f) * 1.3f);
            return;
        }
        for (const float turn : {-0.5f, 0.5f})
            fork(to, angle + turn, length * dice_.between(0.5f, 0.75f), forksLeft - 1);
    }

    Canvas& canvas_;
    const Palette& palette_;
    Dice dice_;
};

bool isGreen(vec3 colour) {
    return colour.g > colour.r * 1.04f && colour.g > colour.b * 1.3f;
}

}  // namespace

void paintTrees(Canvas& canvas, const Layout& layout) {
    Gardener gardener(canvas, layout);
    Dice dice(layout.plan.seed + 3);
    for (const Patch& tree : layout.trees) {
        // Slow noise gathers trees of a kind into stands, and the random part blurs the border
        // between them.
        const float stand = noise(tree.centre * 0.12f + layout.noiseOrigin) + dice.between(-0.2f, 0.2f);
        const vec3 hue = dice.chance(0.08f) ? vec3(1.75f, 1.08f, 0.75f) : vec3(dice.between(0.85f, 1.25f), 1, 1);
        switch (layout.plan.landscape) {
            case Landscape::meadow: stand > 0.22f ? gardener.fir(tree, 0) : gardener.broadleaf(tree, 0.8f, hue); break;
            case Landscape::desert:
                layout.water(tree.centre)<6 || stand> 0 ? gardener.palm(tree)
                                                        : gardener.broadleaf(tree, 0.4f, {1.4f, 1.05f, 1.2f});
                break;
            case Landscape::snow: gardener.fir(tree, 0.62f); break;
            case Landscape::coast:
                layout.water(tree.centre)<5 || stand> 0 ? gardener.palm(tree) : gardener.broadleaf(tree, 0.6f, vec3(1));
                break;
            case Landscape::ash: gardener.burntTree(tree); break;
        }
    }
}

void paintUndergrowth(Canvas& canvas, const Layout& layout) {
    constexpr unsigned petals[] = {0xf2efe0, 0xf0d24c, 0xb79be0, 0xe0644c};
    const Palette& palette = paletteOf(layout);
    const Landscape landscape = layout.plan.landscape;
    const vec2 size = layout.plan.map.size();
    Gardener gardener(canvas, layout);
    Dice dice(layout.plan.seed + 4);

    // About 22 tries for each square unit; many end without a plant.
    for (int attempt = 0; attempt < size.x * size.y * 22; ++attempt) {
        const vec2 p = dice.inBox(size);
        // Both distances turn negative inside, so this skips water, a strip along the shore and
        // the inside of cliffs.
        if (layout.water(p) < 0.25f || layout.cliff(p) < -0.2f) continue;
        const vec3 ground = canvas.colour(p);
        const float road = layout.road(p), thicket = noise(p * 0.3f - layout.noiseOrigin);
        // A chance for each try, highest at road edges, at the foot of cliffs and where thickets
        // are thinnest. On a road's edge away from the others it is 0.002 + 0.035 = 0.037.
        const float gravel = 0.002f + 0.035f * fade(0.7f, 0, std::abs(road)) + 0.05f * fade(1.5f, 0, layout.cliff(p)) +
                             0.03f * fade(-0.25f, -0.6f, thicket);

        if (dice.chance(landscape == Landscape::snow ? gravel * 0.3f : gravel)) {
            canvas.stone(p, dice.between(0.05f, road > 0 ? 0.17f : 0.09f),
                         glm::mix(palette.rock(dice.between(0.5f, 1)), ground, 0.3f), ground, 0);
        } else if (road < 0 || landscape == Landscape::ash) {
            // Stones may lie on roads and ash, but nothing grows there.
            continue;
        } else if (!isGreen(ground)) {
            if (road > 0.4f && dice.chance(0.001f + 0.03f * fade(0.2f, 0.6f, thicket)))
                gardener.tuft(p, dice.between(0.15f, 0.32f), 16, rgb(0x80774a));
        } else if (road > 0.8f &&
                   dice.chance(0.03f * fade(1.2f, 0.2f, layout.canopy(p)) + 0.004f * fade(0.2f, 0.5f, thicket))) {
            // A bush is a small broadleaf tree standing on the ground, likelier near the trees'
            // crowns.
            gardener.broadleaf({p, dice.between(0.2f, 0.4f)}, 0, vec3(1.15f));
        } else if (dice.chance(0.5f * fade(0.3f, 0.6f, noise(p * 0.4f + layout.noiseOrigin)))) {
            // Very slow noise picks the kind, so neighbouring flowers mostly match. The remainder
            // keeps the index inside the list: 0.5 gives 4.5, then 4, then 0.
            const int kind = static_cast<int>(std::abs(noise(p * 0.09f)) * 9) % std::size(petals);
            canvas.ball({p, 0.05f, dice.between(0.025f, 0.05f)}, 0.4f, rgb(petals[kind]));
        } else {
            // Grass takes the colour of the ground below it, so it adds texture without changing
            // the tone.
            gardener.tuft(p, dice.between(0.1f, 0.2f) + glm::max(thicket, 0.f) * 0.25f, 3, ground);
        }
    }
}

}  // namespace ember
