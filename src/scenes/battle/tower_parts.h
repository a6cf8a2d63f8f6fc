#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "towers/tower.h"

namespace ember {

/// Gives a tower what every kind has: the mount, a turret with a sprite for each stage, their shadows, the runes, the
/// canvas and the dust.
void addTowerBody(Tower& tower, std::vector<Sprite> turrets);

/// The loop that sounds while the tower attacks.
void addFireSound(Tower& tower, std::string_view clip, float volume);

/// Points on the turret, at each of those distances from its axis and `forward` of its pivot.
std::vector<Ref<Object>> addFirePoints(Tower& tower, std::initializer_list<float> sideways, float forward);
Object& addFirePoint(Tower& tower, float forward);

/// Has `show` called when hell-fire begins or ends, and once at the start.
void addChangingLook(Tower& tower, std::function<void(bool isHellFire)> show);

Template towerRingTemplate();

}  // namespace ember
