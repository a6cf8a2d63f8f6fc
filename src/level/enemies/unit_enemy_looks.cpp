/*
 * Dresses a unit as its kind and keeps its picture, effects and engine sound up to date. dressAs()
 * sets sprites, frames and sizes and shows again what the death hid. onFrame() then animates the
 * unit, moves it after VirtualPosition and updates its effects while it lives and the game runs;
 * otherwise it silences the engine and carries out any removal. The flags set by UpdateCache()
 * stand in for null tests, so they must be refreshed when the references change.
 */
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "level/enemies/progress_bar_health.h"
#include "level/enemies/unit_enemy.h"
#include "level/engine_level.h"

namespace ember {
namespace {

/// A machine smokes below this percentage of its health.
constexpr float smokingHealth = 30;
/// Per second.
constexpr float tintEase = 3;

}  // namespace

void UnitEnemy::UpdateCache() {
    is_sprite = sprite != nullptr;
    is_spriteShadowObject = spriteShadowObject != nullptr;
    is_particleFlame = particleFlame != nullptr;
    is_particleSmokeBlack = particleSmokeBlack != nullptr;
    is_AudioSourceFX = AudioSourceFX != nullptr;
    is_AudioSourceFXClip = is_AudioSourceFX && AudioSourceFX->clip;
}

void UnitEnemy::dressAs(const UnitEnemyData& kind) {
    const auto& sprites = engineLevel->Dictionary_SpriteGameSceneList;
    sprite->sprite = lookUp(sprites, kind.ImageName);
    if (spriteShadow) spriteShadow->sprite = sprite->sprite;
    // An unnamed leg gets an empty sprite, so the legs of the unit's previous kind do not stay on.
    if (spriteLeg1) spriteLeg1->sprite = kind.ImageLeg1.empty() ? Sprite() : lookUp(sprites, kind.ImageLeg1);
    if (spriteLeg2) spriteLeg2->sprite = kind.ImageLeg2.empty() ? Sprite() : lookUp(sprites, kind.ImageLeg2);
    takeFrames(kind);
    fitToBody(kind.PhysicsSize);
    if (kind.PathType != PATH_TYPE::GROUND) placeEffects(kind);

    if (AnimatorUnit) AnimatorUnit->setEnabled(true);
    progressBarHealth->object().setActive(true);
    showParts(true);
}

void UnitEnemy::takeFrames(const UnitEnemyData& kind) {
    AnimationFrame.clear();
    AnimationFrameIndex = 0;
    AnimationTime = 0;
    const float* frameTime = findIn(kind.Dictionary_Data, "animationtime");
    // Frames are taken only together with a time; if either is missing, the animated part is left
    // empty.
    if (frameTime && !kind.AnimateFrame.empty()) {
        AnimationTime = *frameTime;
        for (const std::string& name : kind.AnimateFrame)
            AnimationFrame.push_back(lookUp(engineLevel->Dictionary_SpriteGameSceneList, name));
    }
    // At once, or it would wear its predecessor's wheels until the first change of frame.
    if (spriteAnimate) spriteAnimate->sprite = AnimationFrame.empty() ? Sprite() : AnimationFrame.front();
}

// A size of length 5.2 gives a bulk of 2 and a bar of 4. Length 1.3 gives 0.5, which is raised to
// 0.65, and a bar of 1.3.
void UnitEnemy::fitToBody(Vec2 size) {
    // 1 for a light tank, which the bar and the fire are drawn for.
    const float bulk = std::clamp(length(size) / 2.6f, 0.65f, 2.2f);
    progressBarHealth->sizeBar = 2 * bulk;
    for (const auto& fire : {particleFlame, particleSmokeBlack})
        if (fire) fire->object().setLocalScale(bulk);
    if (spriteRime) spriteRime->object().setLocalScale(Vec3(1.15f * size, 1));
}

void UnitEnemy::placeEffects(const UnitEnemyData& kind) {
    const std::vector<Vec2>& points = kind.ParticlePosition;
    // With more points than effects, nothing is moved or switched. With fewer, the effects left
    // over are deactivated.
    if (points.size() > particleEffectList.size()) return;
    for (std::size_t i = 0; i < particleEffectList.size(); ++i) {
        if (!particleEffectList[i]) continue;
        Object& effect = particleEffectList[i]->object();
        if (i < points.size()) effect.setLocalPosition(points[i]);
        effect.setActive(i < points.size());
    }
}

void UnitEnemy::onFrame() {
    const float seconds = gameTime().delta();
    if (Managers::isGameWork_cached && status == UnitStatus::Working && isAlive()) {
        animate(seconds);
        chase(seconds);
        UpdateEffects();
        return;
    }

    stopEngine();
    // A unit still alive here leaves without an explosion. The call sets Remove, so the countdown
    // below starts in the same frame.
    if (status == UnitStatus::Finish) DestroyUnitEnemyObject(!isAlive());
    if (status == UnitStatus::Remove && (DisableDelayTimeLeft -= seconds) <= 0) DisableUnitEnemy();
}

void UnitEnemy::animate(float seconds) {
    if (AnimationFrameCount < 1) return;
    if (AnimationTimeLeft > 0) AnimationTimeLeft -= seconds;
    if (AnimationTimeLeft >= 0) return;

    AnimationTimeLeft = AnimationTime;
    // AnimationFrameCount must not exceed the size of AnimationFrame, as the modulo below is the
    // only bound on the index.
    if (spriteAnimate) spriteAnimate->sprite = AnimationFrame[static_cast<std::size_t>(AnimationFrameIndex)];
    AnimationFrameIndex = (AnimationFrameIndex + 1) % AnimationFrameCount;
}

void UnitEnemy::chase(float seconds) {
    // Serves both as a distance and as the share of the turn still to make. Speed 2, coefficient
    // 0.5 and 0.1 seconds give 0.1: up to 0.1 units of travel and a tenth of the remaining angle.
    const float stride = MaxVelosity * VelosityCoeff * seconds;
    InterpolatePosition = moveTowards(InterpolatePosition, VirtualPosition, stride);
    object().setPosition(InterpolatePosition);
    object().setAngle(lerpAngle(object().angle(), VirtualAngle, stride));
}

void UnitEnemy::UpdateEffects() {
    if (is_particleFlame && is_particleSmokeBlack) updateFlame();
    if (is_spriteShadowObject) {
        // The shadow falls the same way on the map however the unit turns.
        const Vec2 fall = rotated(shadowVector * offsetShadowPos, -object().angle());
        spriteShadowObject->setLocalPosition(spriteObject->localPosition() + fall);
    }

    const bool isWrecked = UnitType != UNIT_TYPE::HUMAN && HealthCurrent / HealthFull * 100 < smokingHealth;
    // Has to follow updateFlame(), which stops the smoke when a fire goes out; a wreck gets it
    // back in the same frame.
    if (is_particleSmokeBlack && isWrecked && !particleSmokeBlack->isPlaying()) particleSmokeBlack->play();

    if (is_sprite) updateTint();
    if (areTrailsCut_) startTrails();
    startEngine();
}

void UnitEnemy::updateFlame() {
    const bool isBurning = BurningLifeTime > 0;
    // Goes on only when burning starts or ends, so the seat chosen below holds for the whole fire.
    if (std::exchange(isFlameLit_, isBurning) == isBurning) return;
    if (!isBurning) {
        particleFlame->stop();
        particleSmokeBlack->stop();
        return;
    }

    if (UnitType != UNIT_TYPE::HUMAN) {
        // A body of 4 by 2 gives a reach of 1 by 0.5 either way, which keeps the fire within the
        // middle half of each side.
        const Vec2 reach = PhysicsSize / 4.0f;
        const Vec2 seat =
            PhysicsOffset + Vec2{looksRng().range(-reach.x, reach.x), looksRng().range(-reach.y, reach.y)};
        particleFlame->object().setLocalPosition(seat);
        particleSmokeBlack->object().setLocalPosition(seat);
    }
    particleFlame->play();
    if (!particleSmokeBlack->isPlaying()) particleSmokeBlack->play();
}

void UnitEnemy::updateTint() {
    const bool isFrozen = FrozenTime > 0;
    if (!isFrozen && !isFadeFrozenColor) return;
    // Each frame closes a share of the remaining gap, 6 percent at 0.02 seconds, so the colour
    // nears its goal without quite landing on it. Hence the closeness test below.
    setTint(lerp(sprite->color, isFrozen ? FrozenSetColor : ColorSave, tintEase * gameTime().delta()));
    isFadeFrozenColor = isFrozen || !sprite->color.isCloseTo(ColorSave);
}

void UnitEnemy::setTint(Color tint) {
    sprite->color = tint;
    if (!spriteRime) return;
    // Red alone measures the frost: between a saved red of 1 and a frozen red of 0.5, a tint of
    // 0.75 gives 0.5. The two reds must differ, as their difference is the divisor.
    const float frost = (ColorSave.r - tint.r) / (ColorSave.r - FrozenSetColor.r);
    spriteRime->color.a = frost;
    spriteRime->setEnabled(frost > 0.02f);
}

void UnitEnemy::startTrails() {
    areTrailsCut_ = false;
    const bool smokes = Managers::dataManager->UserData.EnableSmoke;
    for (const auto& trail : particleEffectList)
        if (trail && trail->isPlaying() != smokes) smokes ? trail->play() : trail->stop();
}

void UnitEnemy::onDisable() {
    // The next working frame sees this in UpdateEffects() and sets the trails going again.
    areTrailsCut_ = true;
    isFlameLit_ = false;
    stopEngine();
}

// With no voice free the unit stays silent and tries again on its next working frame.
void UnitEnemy::startEngine() {
    // Soldiers share their template with the light vehicles.
    if (isEngineRunning_ || !is_AudioSourceFXClip || UnitType == UNIT_TYPE::HUMAN || *freeEngineVoices == 0) return;
    isEngineRunning_ = true;
    --*freeEngineVoices;
    AudioSourceFX->play();
}

void UnitEnemy::stopEngine() {
    // Only a unit that holds a voice gives one back, so repeated calls cannot inflate the shared
    // count.
    if (!std::exchange(isEngineRunning_, false)) return;
    ++*freeEngineVoices;
    if (AudioSourceFX) AudioSourceFX->stop();
}

void UnitEnemy::showParts(bool isShown) {
    for (const auto& part : {spriteObject, spriteShadowObject, spriteObjectLeft, spriteObjectRight})
        if (part) part->setActive(isShown);
    if (spriteAnimate) spriteAnimate->object().setActive(isShown);
}

}  // namespace ember
