#pragma once

#include <chrono>

namespace ember {

class Engine;
class GameTime;
class Window;

/// Drives the engine from a window and the real clock until the world quits or the window is closed.
void runDesktopLoop(Engine& engine, Window& window);

/// The frames a second at which the desktop loop runs once the player has left mouse and keys alone for `quiet`: the
/// target rate, then the resting rate, and after a long quiet, or while nothing can be seen, only a few, which still
/// lets a menu's painting live.
int pacedFrameRate(const GameTime& time, std::chrono::steady_clock::duration quiet, bool seen);

}  // namespace ember
