#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "engine/platform.h"
#include "engine/scene/scene.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace ember {

/// The baked assets beside the running program.
std::filesystem::path bakedAssets();

struct TestSetup {
    Vec2 screenSize{1280, 720};
    int seed = 1;
    /// Empty for a fresh profile that is thrown away.
    std::filesystem::path profile;
    std::filesystem::path assets = bakedAssets();
    AudioDevice* audio = nullptr;
    Store::Durability durability = Store::Durability::Unsynced;
};

/// The engine without a window, on a virtual clock. Its pointers and keys go the way that a player's do, through
/// hit-testing; what cannot be done, such as clicking a covered button, throws.
class TestEngine {
public:
    explicit TestEngine(const TestSetup& setup = {});
    ~TestEngine();

    /// The real time that each frame takes. By default, a frame at normal speed is one fixed step.
    float frameSeconds = GameTime::fixedStep;

    Engine& engine() { return engine_; }
    const std::filesystem::path& profile() const { return profile_; }

    void frames(int count);
    void frame() { frames(1); }
    /// Runs frames for so much real time.
    void wait(float seconds);
    /// Runs frames until the condition holds. False when it does not within so much real time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Moves the date and time of day on, without running a frame.
    void skipWallClock(std::chrono::seconds span) { wallClockStart_ += span; }
    void resize(Vec2 pixels);

    /// The active object of that name. "Parent/Child" looks for the one name below the other.
    Object& object(std::string_view path) const;
    bool isShown(std::string_view path) const;
    /// The text of the first label on or below that object.
    std::string textOf(std::string_view path) const;
    /// The screen point of an interface object's centre, and of a point of the world.
    Vec2 centreOf(const Object& target) const;
    Vec2 centreOf(std::string_view path) const { return centreOf(object(path)); }
    Vec2 onScreen(Vec2 worldPoint) const;
    /// Whether a press on the object's centre reaches it.
    bool isReachable(const Object& target) const;

    // The mouse, at screen points. Each of these runs the frames in which it happens.

    void moveTo(Vec2 point);
    void press(Vec2 point);
    void release();
    void clickAt(Vec2 point);
    /// Of several objects with that name, clicks the first that can be reached.
    void click(std::string_view path);
    void drag(Vec2 from, Vec2 to);
    void turnWheel(Vec2 point, float notches);

    void touch(int finger, TouchPhase phase, Vec2 point);
    void holdKey(Key key);
    void releaseKey(Key key);
    void tapKey(Key key);

    /// Runs frames for so much real time as the desktop does, drawing only those that would not look as the last one
    /// drawn, on a device that only counts them; and gives the count.
    int framesDrawnIn(float seconds);

    /// Draws the present state, on a graphics device that needs no display.
    Bitmap picture();
    void screenshot(const std::filesystem::path& png) { picture().savePng(png); }
    Graphics& graphics();

private:
    void feed(InputEvent event);

    /// Made only when no profile is given: a process that is killed leaves it behind.
    std::optional<TempFolder> throwAway_;
    std::filesystem::path profile_;
    Platform platform_;
    std::chrono::system_clock::time_point wallClockStart_;
    std::unique_ptr<Graphics> graphics_;
    Engine engine_;
};

}  // namespace ember
