#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace ember {

/// In the order of the strike bar and of the shop.
inline constexpr std::array aimedStrikes{"STRIKE_BOMBER",     "STRIKE_MINE",           "STRIKE_BOMBER_EMP",
                                         "STRIKE_NAPALM",     "STRIKE_TOWER_UPGRADE",  "STRIKE_FIREBALL",
                                         "STRIKE_BLACK_HOLE", "STRIKE_TOWER_HELLFIRE", "STRIKE_NUCLEAR"};
inline constexpr std::array instantStrikes{"STRIKE_PLAYER_HEALTH", "STRIKE_PLAYER_MONEY", "STRIKE_PLAYER_COINS"};

/// The name of a strike's icon.
std::string strikeIcon(std::string_view strikeName);

/// Each is named as its strike is in the strike table.
std::vector<Template> strikeTemplates();
/// The crate in which an enemy drops that strike.
Template pickupTemplate(const std::string& strikeName);

}  // namespace ember
