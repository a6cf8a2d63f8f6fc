/*
 * Draws what a tower shows of itself: its rings, its canvas with upgrade and hell-fire progress,
 * and the angles, shadows and frame animation of its parts. The progress displays are routines
 * that resume once a frame, ease towards values the tower's logic sets, and hold still while the
 * game is not running. A new upgrade display waits for the old one's fade through
 * isFadeProgressBarEnable. Rings and canvas need the tower's values to be read first.
 */
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/format/format.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "towers/engine_tower.h"
#include "towers/point_seed.h"
#include "towers/tower.h"
#include "towers/visuals/button_collider.h"
#include "towers/visuals/canvas_tower.h"

namespace ember {
namespace {

// setTowerRadiusColor leaves the dead-zone ring out, so it keeps this colour when the others
// change.
constexpr Color deadZoneColor{0.7f, 0.4f, 0.4f, 0.8f};

/// The ring's outer edge lies at `radius`.
void shapeRing(LineRenderer* ring, float radius, float width, int segments) {
    if (!ring) return;
    ring->setWidth(width);
    // The line lies half on each side of its circle: radius 100 and width 4 give a circle at 98,
    // covering 96 to 100.
    ring->setCircle(radius - width / 2, segments);
}

void showRing(LineRenderer* ring, bool isShown) {
    if (ring) ring->object().setActive(isShown);
}

}  // namespace

void Tower::createRings() {
    const auto addRing = [this]() -> LineRenderer& {
        return instantiate(Managers::engineTower->RadarLineTowerTemplate, object()).get<LineRenderer>();
    };
    radarLine = addRing();
    // Without a dead zone the ring stays null, which shapeRing and showRing accept.
    if (FireRadiusInside > 0) {
        radarLineInside = addRing();
        radarLineInside->setColor(deadZoneColor);
    }
    radarLineBase = addRing();
    if (footprintMaterial) radarLineBase->material = footprintMaterial;
}

void Tower::setTowerRadius() {
    shapeRing(radarLine.get(), FireRadius, 4, 180);
    shapeRing(radarLineInside.get(), FireRadiusInside, 2, 180);
}

void Tower::setTowerBaseRadius() {
    shapeRing(radarLineBase.get(), baseRadius(), 0.5f, 60);
}

void Tower::setTowerRadiusColor(Color color) {
    if (radarLine) radarLine->setColor(color);
    if (radarLineBase) radarLineBase->setColor(color);
}

void Tower::showRangeRings(bool isShown) {
    showRing(radarLine.get(), isShown);
    showRing(radarLineInside.get(), isShown);
}

void Tower::OnTowerRadius(bool isEnable) {
    // A request to hide passes over the selected tower, whose range stays in view; HideRadius
    // makes no such exception.
    if (isEnable || Managers::engineTower->selectedTower != this) showRangeRings(isEnable);
}

void Tower::OnTowerBaseRadius(bool isEnable) {
    showRing(radarLineBase.get(), isEnable);
}

void Tower::createCanvas() {
    CanvasTowerObject = instantiate(CanvasTowerTemplate, *Managers::engineTower->CanvasMap);
    CanvasTowerObject->setPosition(object().position());
    CanvasTowerData = CanvasTowerObject->get<CanvasTower>();
    CanvasTowerData->fitFootprint(baseRadius());
    CanvasTowerData->clearUpgrade();
    CanvasTowerData->setHellFireRing(0, false);
    CanvasTowerData->buttonCollider->InitTower(*this);
    if (CanvasTowerData->labelDamageLog && !userData().DamageLog)
        CanvasTowerData->labelDamageLog->object().setActive(false);
}

void Tower::SetUpgradeUI(int percentage, float fill) {
    CanvasTowerData->setUpgrade(percentage, fill);
}

Routine Tower::UpdateProgressBar(float progress) {
    do {
        // Waits at least one frame, and longer while an earlier upgrade's fade still runs, so that
        // the two do not write to the same display.
        co_await nextFrame();
    } while (isFadeProgressBarEnable);

    CanvasTowerData->showUpgrade(radarSuccess);
    while (StatusUpgrade == UPGRADE_STATUS::PROCESS) {
        if (Managers::isGameWork_cached) {
            // Closes part of the gap each frame: at 0.02 seconds that is a fifth, so from 0
            // towards 0.5 the display moves to 0.1.
            progress = lerp(progress, PercentUpgrade, gameTime().delta() * 10);
            if (progress >= 0.99f) break;
            SetUpgradeUI(truncateToInt(progress * 100), progress);
        }
        co_await nextFrame();
    }
    // The display lags behind, and would otherwise stop short of the end of a quick build.
    if (CanvasTowerData) SetUpgradeUI(100, 1);
    co_await fadeProgressBar();
}

// The flag both marks a running fade and keeps it going: once it is cleared from outside, the loop
// ends early and the display is cleared without fading further.
Routine Tower::fadeProgressBar() {
    isFadeProgressBarEnable = true;
    float secondsLeft = EngineDefine::FADE_TOWER_PROGRESS_BAR_TIMELEFT;
    while (secondsLeft > 0 && isFadeProgressBarEnable && CanvasTowerData) {
        if (Managers::isGameWork_cached) {
            secondsLeft -= gameTime().delta();
            CanvasTowerData->fadeUpgrade(gameTime().delta());
        }
        co_await nextFrame();
    }
    if (CanvasTowerData) CanvasTowerData->clearUpgrade();
    isFadeProgressBarEnable = false;
}

Routine Tower::HellFireProgressBar() {
    while (ReloadHellFireTimeLeftAction > 0 && CanvasTowerData) {
        // The ring eases towards the share of hell-fire left: 3 of 12 seconds give 0.25.
        if (Managers::isGameWork_cached)
            CanvasTowerData->easeHellFireRing(ReloadHellFireTimeLeftAction / HellFireTime, gameTime().delta());
        co_await nextFrame();
    }
}

void Tower::setDamageLog(float damage) {
    _DamageLog = damage;
    if (userData().DamageLog && CanvasTowerData && CanvasTowerData->labelDamageLog)
        CanvasTowerData->labelDamageLog->text = formatDigits("### ### ### ### ###", truncateToInt(damage));
}

void Tower::settleFromHand() {
    // Cleared before the turn, so that turnAtRandom draws from rng() and not from looksRng().
    isInHand = false;
    if (DataManager::IS_INIT_RANDOM_TOWER) rng().seed(seedOf(VirtualPosition));
    turnAtRandom();
}

// The turret's draw is made even when gTower is missing, the mount's only when there is a mount.
// In the hand the draws come from looksRng() and leave rng() untouched.
void Tower::turnAtRandom() {
    // A restored tower draws too, so that the generator goes on alike.
    Random& random = isInHand ? looksRng() : rng();
    const auto angleFor = [&](const Object* part) {
        const float drawn = random.range(0.0f, 360.0f);
        return isLoadedGame && part ? part->angle() : drawn;
    };
    VirtualAngle = angleFor(gTower.get());
    turnTurret(VirtualAngle);
    if (gGun) gGun->setAngle(VirtualAngle);

    if (!gMount) return;
    gMount->setAngle(angleFor(gMount.get()));
    if (gMountShadow) FixAngleShadow(*gMountShadow, gMount->position(), MountOffsetShadow, gMount->angle());
}

// Eases the visible turret towards the aimed enemy, or towards VirtualAngle without one. The share
// of the gap closed is angleVelosity * seconds: 5 at 0.02 seconds closes a tenth.
void Tower::followAim(float seconds) {
    const UnitEnemy* enemy = aimedEnemy();
    const float heading = enemy ? headingOf(enemy->object().position() - gTower->position()) : VirtualAngle;
    turnTurret(lerpAngle(gTower->angle(), heading, angleVelosity * seconds));
}

void Tower::turnTurret(float angle) {
    if (gTower) gTower->setAngle(angle);
    if (gTower && gTowerShadow) FixAngleShadow(*gTowerShadow, gTower->position(), OffsetShadow, angle);
    if (gGun && gGunShadow) FixAngleShadow(*gGunShadow, gGun->position(), OffsetShadow, angle);
}

// The shadow turns with its part but its offset does not, so it falls the same way at every angle.
void Tower::FixAngleShadow(Object& shadow, Vec2 centre, float offset, float angle) const {
    shadow.setAngle(angle);
    shadow.setPosition(centre + shadowVector * offset);
}

// Three frames show as 0, 1, 2, 0. A long game frame still advances by one picture only, and an
// AnimationTime of 0 leaves the animation standing.
void Tower::advanceAnimation(float seconds) {
    if (AnimationFrameCount <= 0 || AnimationTimeLeft <= 0) return;
    AnimationTimeLeft -= seconds;
    if (AnimationTimeLeft > 0) return;
    AnimationTimeLeft = AnimationTime;
    spriteAnimate->sprite = AnimationFrame[AnimationFrameIndex % AnimationFrameCount];
    AnimationFrameIndex = (AnimationFrameIndex + 1) % AnimationFrameCount;
}

}  // namespace ember
