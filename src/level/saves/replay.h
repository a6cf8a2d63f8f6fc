#pragma once

#include "level/saves/game_log.h"

namespace ember {

/// Throws when a record lacks a text, number or position that its event needs.
void checkReplayable(const GameLogBase& record);

/// Performs a checked record through the handlers that the player uses, which refuse what is not possible now. Events
/// that are not the player's do nothing.
void replay(const GameLogBase& record);

}  // namespace ember
