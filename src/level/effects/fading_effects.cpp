/*
 * Eases effects towards nothing in each frame; a sprite waits for its lifetime first and then
 * destroys its object, while a light just dims.
 */
#include "level/effects/fading_effects.h"

#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace ember {

void SpriteEffect::onStart() {
    if (isRandomAngle) object().setAngle(static_cast<float>(looksRng().range(0, 360)));
    sprite->object().setLocalScale({ScaleXY, ScaleXY, 0});
}

void SpriteEffect::onFrame() {
    LifeTime -= gameTime().delta();
    if (LifeTime >= 0) return;
    // Each frame takes a share of what is left, so the colour only nears clear, which is why the
    // end is tested by closeness.
    sprite->color = lerp(sprite->color, Color::clear(), FadeTime * gameTime().delta());
    if (sprite->color.isCloseTo(Color::clear())) object().destroy();
}

void LightEffect::onCreate() {
    if (!LightLink) LightLink = object().add<Light>();
}

void LightEffect::onFrame() {
    LightLink->intensity = lerp(LightLink->intensity, 0, lightFadeSpeed * gameTime().delta());
}

}  // namespace ember
