/*
 * Shared building blocks for the effects: one function that attaches a particle system, lists of
 * sprites, curves over a particle's life from 0 to 1, and two ready-made looping settings that
 * callers may adjust before attaching them.
 */
#include "scenes/effects/palette.h"

namespace ember::fx {
namespace {

// White with no alpha, so a fade towards it lowers the alpha without darkening the tint.
constexpr Color transparent = Color::white().withAlpha(0);

}  // namespace

ParticleSystem& add(Object& parent, std::string name, ParticleSettings settings) {
    return parent.addChild(std::move(name)).add<ParticleSystem>(std::move(settings));
}

std::vector<Sprite> fire() {
    return {loadSprite("fx/fire_a"), loadSprite("fx/fire_b"), loadSprite("fx/fire_c")};
}

std::vector<Sprite> smoke() {
    return {loadSprite("fx/smoke_a"), loadSprite("fx/smoke_b"), loadSprite("fx/smoke_c")};
}

std::vector<Sprite> only(std::string_view name) {
    return {loadSprite(name)};
}

Curve<Color> fadeOut(float from) {
    return {{from, Color::white()}, {1, transparent}};
}

Curve<Color> swell(float alpha, float peak) {
    return {{0, transparent}, {peak, Color::white().withAlpha(alpha)}, {1, transparent}};
}

Curve<Color> plateau(float edge) {
    // An edge above 0.5 would put the middle keys out of order.
    return {{0, transparent}, {edge, Color::white()}, {1 - edge, Color::white()}, {1, transparent}};
}

Curve<Color> cooling() {
    return {{0.4f, Color::white()}, {0.7f, Color::hex(0xc89068, 0.8f)}, {1, Color::hex(0x201814, 0)}};
}

Curve<float> growFrom(float from) {
    // Half of the growth is done at 15% of the life and 83% at 45%: from 0.4 the sizes are 0.4,
    // 0.7, 0.9 and 1.
    return {{0, from}, {0.15f, lerp(from, 1, 0.5f)}, {0.45f, lerp(from, 1, 0.83f)}, {1, 1}};
}

Curve<float> shrinkTo(float to) {
    return {{0, 1}, {1, to}};
}

ParticleSettings steady(std::string_view sprite, int layer, float size, float lifetime) {
    // A rate of 2 / lifetime starts a particle every half life: every 0.6 seconds for 1.2.
    return {.sprites = only(sprite),
            .layer = layer,
            .loop = true,
            .localSpace = true,
            .rate = 2 / lifetime,
            .lifetime = lifetime,
            .size = size,
            .colorOverLife = plateau(0.35f)};
}

ParticleSettings flicker(std::string_view sprite, int layer, Between<float> size, Color color) {
    // 18 a second living 0.11 seconds makes about two at once, whose random angles and sizes give
    // the flicker.
    return {.sprites = only(sprite),
            .layer = layer,
            .order = 1,
            .additive = 0.5f,
            .loop = true,
            .localSpace = true,
            .rate = 18,
            .lifetime = 0.11f,
            .size = size,
            .rotation = anyAngle,
            .color = color,
            .colorOverLife = fadeOut(0.4f)};
}

}  // namespace ember::fx
