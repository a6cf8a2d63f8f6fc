/*
 * Draws the aiming circle and starts the launch of a strike that is aimed at a point. An aim runs
 * from beginAim, which sets the first radius, through repeated showAim calls, which draw and grow
 * the circle, to endAim, which clears it. What the launch does is left to the RoutineLaunching of
 * the derived kind.
 */
#include "strikes/kinds/circle_strike.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "towers/visuals/set_playing.h"

namespace ember {
namespace {

constexpr float lineWidth = 1;
constexpr int circleSegments = 180;

}  // namespace

void CircleStrike::setUp() {
    Object& line = instantiate(RadarLineTowerTemplate, RadarObject ? *RadarObject : object());
    // Without a mark of its own the new line becomes the mark, so hiding it does not deactivate
    // the strike's own object.
    if (!RadarObject) RadarObject = line;
    radarLineBomber = line.get<LineRenderer>();
    clearRadar();
}

void CircleStrike::Launching(Vec2 targetPosition) {
    if (!takeLaunch()) return;
    launchTarget_ = targetPosition;
    startFlight(RoutineLaunching(targetPosition));
}

void CircleStrike::SetBomberRadar(float FireRadius) {
    if (FireRadius == 0) return RadarObject->setActive(false);
    radarLineBomber->setWidth(lineWidth);
    // Half the width is taken off so that the outer edge lies on the radius: for 5 the line runs
    // at 4.5.
    radarLineBomber->setCircle(FireRadius - lineWidth / 2, circleSegments);
}

void CircleStrike::SetBomberParticleRadar(float FireRadius) {
    for (const Ref<ParticleSystem>& effect : radarEffectTargets) {
        effect->startSize = 2 * FireRadius;
        setPlaying(effect, FireRadius != 0);
    }
}

void CircleStrike::clearRadar() {
    SetBomberRadar(0);
    SetBomberParticleRadar(0);
}

void CircleStrike::beginAim() {
    shownRadius_ = radarRadius() - radarGrowth();
    radarLineBomber->setEnabled(true);
    SetBomberParticleRadar(radarRadius());
}

void CircleStrike::showAim(Vec2 /*target*/, Color color) {
    radarLineBomber->setColor(color);
    for (const Ref<ParticleSystem>& effect : radarEffectTargets) effect->startColor = color.withAlpha(1);
    SetBomberRadar(shownRadius_);
    // Grows after drawing, so the first frame shows the starting radius. From 5 towards 6, a frame
    // of 0.1 s gives 5.1.
    shownRadius_ = lerp(shownRadius_, radarRadius(), gameTime().realDelta());
}

void CircleStrike::endAim(bool /*isLaunching*/) {
    clearRadar();
}

}  // namespace ember
