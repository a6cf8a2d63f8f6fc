#pragma once

namespace ember {

class Engine;
class Window;

/// Drives the engine from a window and the real clock until the world quits or the window is closed.
void runDesktopLoop(Engine& engine, Window& window);

}  // namespace ember
