/*
 * Moves a weapon in two layers: fixed steps advance the logical place and angle, and `chase` draws
 * the object after them by frame time. `beginStep` must come first in a step, because the moves
 * and `CheckEnd` use the stride it sets. Shadow and scale follow the object, not the logical
 * place.
 */
#include "core/managers.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "towers/weapons/weapon.h"

namespace ember {

bool Weapon::isUnderWay() const {
    return Managers::isGameWork_cached && status == UnitStatus::Working;
}

void Weapon::beginStep(float speed) {
    LifeTime += GameTime::fixedStep;
    DistanceCurrentFrame = GameTime::fixedStep * speed;
}

Vec2 Weapon::GetOffsetVector() const {
    const float wholeWay = distance(TargetPoint, startPoint);
    if (wholeWay == 0 || MaxTargetDistance == 0) return {0, 0};
    // Counted to one unit short of the target, from where the weapon flies straight in.
    const float ahead = (distance(TargetPoint, VirtualPosition) - 1) / wholeWay;
    // With a way of 10 that equals `MaxTargetDistance`, the factor is about 3.7 at launch, 0 at 6
    // units from the target, -1.75 at 3.5 and 0 again at 1: a swing to each side.
    return offsetMissleVector * (-7 * ahead * std::sin(2 * pi * ahead) * beginTargetDistance / MaxTargetDistance);
}

void Weapon::MoveWeapon(Vec2 vOffsetVect) {
    VirtualPosition = moveTowards(VirtualPosition, TargetPoint + vOffsetVect, DistanceCurrentFrame);
}

void Weapon::RotateWeapon(Vec2 vOffsetVect) {
    VirtualAngle = headingOf(TargetPoint + vOffsetVect - VirtualPosition);
}

void Weapon::MoveRotateWeaponFoward(Vec2 vOffsetVect) {
    const float wanted = headingOf(TargetPoint + vOffsetVect - VirtualPosition);
    VirtualPosition += directionOf(VirtualAngle) * DistanceCurrentFrame;
    VirtualAngle = wrapAngle(lerpAngle(VirtualAngle, wanted, GameTime::fixedStep * 3));
}

bool Weapon::CheckEnd(float accuracy) {
    // The stride counts as reach, so a fast weapon does not jump over its target. Once set,
    // `isEnd` holds even if the target moves off.
    if (distance(VirtualPosition, TargetPoint) <= DistanceCurrentFrame + accuracy + EngineDefine::EPSILON) setEnd();
    return isEnd;
}

void Weapon::chase(float speed) {
    const float step = gameTime().delta() * speed;
    object().setPosition(moveTowards(object().position(), VirtualPosition, step));
    object().setAngle(lerpAngle(object().angle(), VirtualAngle, step));
}

float Weapon::flownFraction() const {
    // Measured straight from the start, without the weave. A way of no length counts as flown.
    return beginTargetDistance > 0 ? distance(startPoint, object().position()) / beginTargetDistance : 1;
}

void Weapon::showFall(float smallestScale) {
    // Gives 1 halfway, 0.7 at 0.8 of the way and 0.5 on arrival. Before halfway it exceeds 1,
    // which lengthens the shadow but not the model.
    const float height = 1.5f - flownFraction();
    placeShadow(height);
    scaleModel(std::clamp(height, smallestScale, 1.0f));
}

void Weapon::placeShadow(float height) {
    if (ModelObject && ModelObjectShadow)
        ModelObjectShadow->setPosition(ModelObject->position() + engineLevel->shadowVector * OffsetShadow * height);
}

void Weapon::scaleModel(float scale) {
    for (Object* part : {ModelObject.get(), ModelObjectShadow.get()})
        if (part) part->setLocalScale({scale, scale, 1});
}

}  // namespace ember
