#pragma once

#include "engine/audio/mixer.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/compositor.h"
#include "engine/scene/messenger.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "engine/text/fonts.h"
#include "engine/ui/event_system.h"

namespace ember {

class Graphics;

/// Owns the engine's services and runs the frame. It knows no window and no clock: whoever drives it feeds `input()`,
/// keeps `screen()` up to date and says how long each frame took. A `Platform` must outlive it.
class Engine {
public:
    struct Setup {
        Vec2 screenSize{1280, 720};
        int seed = 0;
        GameTime::WallClock wallClock = std::chrono::system_clock::now;
        /// Null for silence.
        AudioDevice* audio = nullptr;
    };

    explicit Engine(Setup setup);

    /// Whether a frame that would look as the last one drawn is drawn again.
    enum class Repeats { Draw, Skip };

    /// Runs one frame, and draws it without presenting it if there is something to draw on. Answers whether it drew.
    bool frame(float realSeconds, Graphics* graphics = nullptr, Repeats repeats = Repeats::Draw);
    /// The next frame is drawn even if it looks as the last one, because what was shown has been lost.
    void redrawNextFrame() { drawn_.forget(); }
    /// The picture of the present state; good until the next call.
    const DrawList& compose();
    /// Starts decoding, on other threads, the pictures that the present state shows, so that the first frame to draw
    /// them waits less.
    void decodePicturesAhead();

    /// The window was lost or regained.
    void setPaused(bool paused);
    /// Runs the quit hooks and destroys every object, while the game's services are still there.
    void shutDown();

private:
    bool draw(Graphics& graphics, Repeats repeats);

    Screen screen_;
    GameTime time_;
    SharedRandom random_;
    Input input_;
    Mixer mixer_;
    Messenger messenger_;
    EventSystem events_;
    Fonts fonts_;
    Compositor compositor_;
    DrawnFrame drawn_;
    /// Last, so that its objects go while everything else is still there.
    World world_{time_};
};

}  // namespace ember
