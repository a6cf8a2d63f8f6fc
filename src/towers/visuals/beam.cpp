/*
 * Keeps the two ends of a beam and switches its line and flares together. setUpLine must come
 * before setLit, which uses lineRenderer without testing it.
 */
#include "towers/visuals/beam.h"

#include "engine/render/line_renderer.h"
#include "towers/visuals/set_playing.h"

namespace ember {

void Beam::SetTarget(TrackedObject trSource, TrackedObject trTarget) {
    trSourceLightning = trSource;
    trTargetLightning = trTarget;
    isTarget = true;
}

void Beam::ClearTarget() {
    trSourceLightning = trTargetLightning = {};
    isTarget = false;
}

void Beam::setUpLine(std::size_t pointCount) {
    // A renderer assigned beforehand is kept.
    if (!lineRenderer) lineRenderer = object().get<LineRenderer>();
    lineRenderer->setEnabled(false);
    lineRenderer->points.resize(pointCount);
}

void Beam::placeFlares(Vec2 start, Vec2 end) {
    if (startFlareEffect) startFlareEffect->object().setPosition(start);
    if (endFlareEffect) endFlareEffect->object().setPosition(end);
}

void Beam::setLit(bool isLit) {
    // Does nothing when the state is unchanged, so it can be called every frame without touching
    // the effects again.
    if (std::exchange(isLit_, isLit) == isLit) return;
    lineRenderer->setEnabled(isLit);
    setPlaying(startFlareEffect, isLit);
    setPlaying(endFlareEffect, isLit);
}

}  // namespace ember
