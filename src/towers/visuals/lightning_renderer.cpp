/*
 * Redraws a bolt between two ends while the battle runs, and puts it out when an end is missing or
 * too far off. The line is cut into 64 equal steps, and each point is pushed sideways by a whole
 * number from LightningArray, which is refilled first. While the battle stands still, the last
 * bolt is left as it was.
 */
#include "towers/visuals/lightning_renderer.h"

#include "core/managers.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"

namespace ember {

void LightningRenderer::onFrame() {
    if (!Managers::isGameWork_cached) return;
    if (!hasEnds()) return setLit(false);

    const Vec2 start = trSourceLightning.position();
    const Vec2 end = trTargetLightning.position();
    const bool isInReach = distance(start, end) < 2 * FireRadius;
    if (isInReach) lightningDraw(start, end, 1, 1, *lineRenderer);
    setLit(isInReach);
}

void LightningRenderer::lightningDraw(Vec2 startPoint, Vec2 endPoint, int levelEnclosure, int /*CountLightning*/,
                                      LineRenderer& lineRender) {
    placeFlares(startPoint, endPoint);
    const float span = distance(startPoint, endPoint);
    const float jaggedness = span > 50 ? 15 : 10;
    // With a range of 5, a span of 5 gives 5 * 10 / 2.5 = 20.
    displaceNodes(span * jaggedness / (FireRadius * 0.5f), levelEnclosure);

    const Vec2 step = (endPoint - startPoint) / float{MAX_LENGTH_LIGHTNING};
    const Vec2 aside{-step.y, step.x};
    Vec2 along{0};
    lineRender.points.assign(MAX_LENGTH_LIGHTNING + 1, startPoint);
    for (int node = 0; node < MAX_LENGTH_LIGHTNING; ++node) {
        along += step;
        lineRender.points[node + 1] += along + aside * static_cast<float>(LightningArray[node]);
    }
}

void LightningRenderer::displaceNodes(float amplitude, int levelEnclosure) {
    Random& random = looksRng();
    const float endSpread = std::max(std::ldexp(amplitude, -levelEnclosure), 1.0f);
    LightningArray.back() = random.range(0, truncateToInt(endSpread)) - truncateToInt(endSpread / 2);

    // Midpoint displacement: each pass sets the middle of every stretch to the mean of its ends
    // plus a random push, then halves both stretch and push. The first pass sets node 32 from 0
    // and 64, the next 16 and 48. The far end must therefore be set beforehand; node 0 is never
    // written and stays 0.
    for (int length = MAX_LENGTH_LIGHTNING; length > 1; length /= 2, amplitude /= 2) {
        const int spread = truncateToInt(amplitude) + 1;
        for (int first = 0; first < MAX_LENGTH_LIGHTNING; first += length) {
            const int between = (LightningArray[first] + LightningArray[first + length]) / 2;
            LightningArray[first + length / 2] = between + random.range(0, spread) - spread / 2;
        }
    }
}

}  // namespace ember
