#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "scenes/layers.h"

/// What the effects' builders have in common: textures, colours and courses over a particle's life.
namespace ember::fx {

/// Puts a system on a new child of `parent`. Given another system's object, it becomes a part of that system.
ParticleSystem& add(Object& parent, std::string name, ParticleSettings settings);

std::vector<Sprite> fire();
std::vector<Sprite> smoke();
std::vector<Sprite> only(std::string_view name);

inline constexpr Between<float> anyAngle{0, 360};
inline constexpr Between<Color> soot{Color::hex(0x1c1a19), Color::hex(0x4a4541)};
inline constexpr Between<Color> dust{Color::hex(0xa8977c), Color::hex(0xd9cdb6)};
inline constexpr Between<Color> sparkColors{Color::hex(0xffa030), Color::hex(0xfff0b0)};
inline constexpr Color violet = Color::hex(0xb070ff);
inline constexpr Color electricBlue = Color::hex(0x62c4ff);
/// All smoke drifts the same way, in units a second.
inline constexpr Vec2 breeze{0.45f, 0.3f};

/// Full until `from` of the life is over, then fading to nothing.
Curve<Color> fadeOut(float from = 0);
/// Fades in to `alpha` at `peak` of the life, and out again.
Curve<Color> swell(float alpha, float peak = 0.2f);
/// Fades in over the first `edge` of the life and out over the last.
Curve<Color> plateau(float edge);
/// Takes the fire textures from white heat through dull red to nothing.
Curve<Color> cooling();
/// Grows from `from` of the full size, fast at first.
Curve<float> growFrom(float from);
Curve<float> shrinkTo(float to);

/// A steady picture that still comes and goes softly: two particles at a time, one fading into the next.
ParticleSettings steady(std::string_view sprite, int layer, float size, float lifetime);
/// A light that flickers on the spot.
ParticleSettings flicker(std::string_view sprite, int layer, Between<float> size, Color color);

}  // namespace ember::fx
