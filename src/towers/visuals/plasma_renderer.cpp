/*
 * Keeps a two-point line between source and target, refreshed at most once per RateMove seconds of
 * game time. A frame without elapsed time changes nothing, and a missing end puts out line and
 * flares at once, without waiting for the timer.
 */
#include "towers/visuals/plasma_renderer.h"

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"

namespace ember {

void PlasmaRenderer::onStart() {
    if (trSourceLightning && trTargetLightning) isTarget = true;
    setUpLine(2);
    // A random start for the texture, so that beams lit together do not run in step.
    initialBeamOffset = looksRng().range(0.0f, 5.0f);
    // Starts the timer full, so that the first frame with both ends draws the beam without a wait.
    currTimeMove = RateMove;
}

void PlasmaRenderer::onFrame() {
    const float seconds = gameTime().delta();
    if (seconds == 0) return;
    if (!hasEnds()) return switchOn(false);
    currTimeMove += seconds;
    if (currTimeMove < RateMove) return;
    currTimeMove = 0;

    const Vec2 start = trSourceLightning.position();
    targetPoint = endPoint();
    placeFlares(start, targetPoint);
    switchOn(true);

    if (lineRenderer->material)
        lineRenderer->material->textureOffset = {gameTime().now() * UVTime + initialBeamOffset, 0};
    const Vec2 origin = isLocalPosition ? object().position() : Vec2(0);
    lineRenderer->points = {start - origin, targetPoint - origin};
}

void PlasmaRenderer::switchOn(bool isOn) {
    // The flares go out with the beam, rather than die away.
    for (ParticleSystem* flare : {startFlareEffect.get(), endFlareEffect.get()})
        if (flare) flare->object().setActive(isOn);
    setLit(isOn);
}

Vec2 PlasmaRenderer::endPoint() const {
    const Vec2 target = trTargetLightning.position();
    // The target gives only the length here: if it lies 4 from the pivot, the beam ends 4 from the
    // pivot along the pivot's facing.
    if (!trRotate) return target;
    const Vec2 pivot = trRotate->position();
    return pivot + directionOf(trRotate->angle()) * distance(pivot, target);
}

}  // namespace ember
