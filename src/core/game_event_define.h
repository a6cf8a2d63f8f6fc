#pragma once

#include "engine/scene/messenger.h"

/// The events of a battle.
namespace ember::GameEventDefine {

/// With the wave's number.
inline constexpr Event<int> LEVEL_START_WAVE{"LEVEL_START_WAVE"};
/// With whether the level is now paused, or its options now open.
inline constexpr Event<bool> LEVEL_BUTTON_CLICK_PAUSE{"LEVEL_BUTTON_CLICK_PAUSE"};
inline constexpr Event<bool> LEVEL_BUTTON_CLICK_SETTING{"LEVEL_BUTTON_CLICK_SETTING"};
/// With whether to show the range rings, or the footprint rings.
inline constexpr Event<bool> TOWER_RADIUS{"TOWER_RADIUS"};
inline constexpr Event<bool> TOWER_BASE_RADIUS{"TOWER_BASE_RADIUS"};

}  // namespace ember::GameEventDefine
