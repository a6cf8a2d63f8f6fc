#pragma once

#include <chrono>

namespace ember {

class Engine;
class GameTime;
class Window;

/// Drives the engine from a window and the real clock until the world quits or the window is closed. The first frame
/// counts its time from `lastFrame`, when the frame before it began: the time that opening the window took has passed
/// for the scene's timers too.
void runDesktopLoop(Engine& engine, Window& window,
                    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now());

/// The frames a second at which the desktop loop runs once the player has left mouse and keys alone for `quiet`: the
/// target rate, then the resting rate, and after a long quiet, or while nothing can be seen, only a few, which still
/// lets a menu's painting live. A frame that holds the full rate keeps it.
int pacedFrameRate(const GameTime& time, std::chrono::steady_clock::duration quiet, bool seen);

}  // namespace ember
