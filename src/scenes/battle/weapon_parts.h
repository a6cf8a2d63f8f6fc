#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace ember {

class LightningRenderer;
class Object;
class SpriteRenderer;
class Weapon;

// What the templates of towers and of weapons are made of.

/// A sprite on a new child of `parent`, and the same as a shadow.
SpriteRenderer& addPart(Object& parent, std::string name, const Sprite& sprite, int layer, int order = 0);
SpriteRenderer& addShadow(Object& parent, std::string name, const Sprite& sprite, int layer);

/// The sprites "NAME_0" to "NAME_5".
std::vector<Sprite> stageSprites(std::string_view name);

/// Gives a weapon its model and its shadow.
void addWeaponModel(Weapon& weapon, const Sprite& sprite, int layer, int shadowLayer);

/// A sound, or its variants "NAME_1" and so on.
struct WeaponSound {
    std::string_view name;
    int variants = 0;
    float volume = 1;
};

/// Either sound may be left out.
void addWeaponSounds(Weapon& weapon, const WeaponSound& launch, const WeaponSound& explosion);

/// A bolt with a flare at its far end, on a new child of `parent`.
LightningRenderer& addBolt(Object& parent, std::string_view sprite);

}  // namespace ember
