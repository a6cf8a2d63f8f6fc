/*
 * Gives a tornado shell its arc and, under hell-fire, a ring of further bursts.
 */
#include "towers/weapons/w_tornado.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"

namespace ember {

void WTornado::Main() {
    MaxTargetDistance *= 1.25f;
    Shell::Main();
}

void WTornado::AddWeaponToPool() {
    // The next flight reuses this object and must not inherit hell-fire or its tint.
    isHellFire = false;
    if (spriteWeapon) spriteWeapon->color = Color::white();
    returnTo(engineLevel->WeaponTornadoPool);
}

void WTornado::showHeight() {
    // Runs from -0.95 to 0.95 over the way, so the height follows a half circle: about 0.31 at
    // launch, 1 halfway and 0.31 on arrival.
    const float fromMiddle = 1.9f * flownFraction() - 0.95f;
    // `abs` keeps the root real when the object overshoots the way's length.
    const float height = std::sqrt(std::abs(1 - fromMiddle * fromMiddle));
    placeShadow(height);
    scaleModel(std::clamp(height, 0.45f, 1.0f));
}

void WTornado::explode() {
    if (isHellFire) showRingOfFire();
    Shell::explode();
}

void WTornado::showRingOfFire() {
    // Only for the eye, and shown in a frame: it leaves the battle's generator alone.
    Random& looks = looksRng();
    const float radius = 2 * Dictionary_CurrentValue[key::FireRadiusWeapon];
    const int count = looks.range(3, 6);
    for (int i = 0; i < count; ++i) {
        const Vec2 scatter{looks.range(-0.4f, 0.4f), looks.range(-0.4f, 0.4f)};
        const Vec2 onRing = rotated({radius, 0}, 360.0f * static_cast<float>(i) / static_cast<float>(count));
        engineLevel->ExplodeObject(WeaponType, object().position() + scatter + onRing);
    }
}

}  // namespace ember
