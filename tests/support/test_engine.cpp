/*
 * Runs the engine frame by frame without a window, with time moving by `frameSeconds` a frame.
 * Input is queued and then a frame is run to deliver it, so a test sees the result as soon as a
 * call returns. Objects are found by path among the active ones, and clicks go to the centre of
 * the first that hit-testing reaches. Pictures are composed from the present state, apart from the
 * frames.
 */
#include "support/test_engine.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"

namespace ember {
namespace {

using namespace std::chrono;

// Matches from the right. For "Shop/Buy", an object "Buy" drops its own name and looks for "Shop"
// among all its ancestors, so levels in between may be left out.
bool matches(const Object& object, std::string_view path) {
    if (object.name == path) return true;
    if (!path.ends_with("/" + object.name)) return false;
    path.remove_suffix(object.name.size() + 1);
    for (const Object* above = object.parent(); above; above = above->parent())
        if (matches(*above, path)) return true;
    return false;
}

std::vector<Object*> activeObjects(std::string_view path) {
    std::vector<Object*> found;
    for (const auto& object : world().objects())
        if (object->isActiveInHierarchy() && matches(*object, path)) found.push_back(object.get());
    return found;
}

/// Draws nothing, and counts the frames that it is given.
struct CountingGraphics final : Graphics {
    void draw(const DrawList& list) override {
        // As a real device does, which takes the new pixels of a dynamic texture.
        for (const DrawList::Batch& batch : list.batches()) batch.texture->takeChangedArea();
        ++drawn;
    }
    void present() override {}
    Bitmap readBack() override { return Bitmap(1, 1); }
    int drawCalls() const override { return 0; }
    void prepare(const Texture&) override {}
    Info info() const override { return {"counting", "", ""}; }

    int drawn = 0;
};

}  // namespace

std::filesystem::path bakedAssets() {
    return programFolder() / "assets";
}

// Members are initialised in the order of their declaration: the thrown-away folder must come
// before `profile_`, which fills it, and the profile before the platform that opens it.
TestEngine::TestEngine(const TestSetup& setup)
    : profile_(setup.profile.empty() ? throwAway_.emplace().path() : setup.profile),
      platform_(setup.assets, profile_, setup.durability),
      wallClockStart_(sys_days(2024y / March / 7) + 12h),
      engine_({setup.screenSize, setup.seed,
               [this] {
                   // The date starts at a fixed noon and follows the engine's real time, so runs
                   // repeat exactly. `skipWallClock` shifts the start and leaves the game's clock
                   // alone.
                   return wallClockStart_ + duration_cast<microseconds>(duration<double>(gameTime().preciseRealNow()));
               },
               setup.audio}) {}

TestEngine::~TestEngine() = default;

void TestEngine::frames(int count) {
    for (int i = 0; i < count; ++i) engine_.frame(frameSeconds);
}

void TestEngine::wait(float seconds) {
    // Rounds to whole frames: at 0.02 a frame, 0.5 seconds are 25 frames, and 0.005 are none.
    frames(roundToInt(seconds / frameSeconds));
}

bool TestEngine::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last. If it holds
    // already, no frame runs.
    for (int left = roundToInt(seconds / frameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void TestEngine::resize(Vec2 pixels) {
    screen().size = pixels;
    frame();
}

Object& TestEngine::object(std::string_view path) const {
    const auto found = activeObjects(path);
    if (found.empty()) throw std::runtime_error(fmt::format("\"{}\" is not shown in {}", path, world().activeScene()));
    return *found.front();
}

bool TestEngine::isShown(std::string_view path) const {
    return !activeObjects(path).empty();
}

std::string TestEngine::textOf(std::string_view path) const {
    // Throws when there is no label, as `at` checks the index.
    return object(path).findAllBelow<Label>().at(0)->text;
}

Vec2 TestEngine::centreOf(const Object& target) const {
    const Vec2 centre = target.get<RectTransform>().worldBounds().centre();
    const Canvas* canvas = target.findAbove<Canvas>();
    // Canvases below the screen layer lie in the world, so their centres go through the camera.
    // Other bounds are in screen points already.
    return canvas && canvas->sortingLayer < Renderer::screenLayer ? onScreen(centre) : centre;
}

Vec2 TestEngine::onScreen(Vec2 worldPoint) const {
    return Ref(Camera::main())->worldToScreen(worldPoint);
}

bool TestEngine::isReachable(const Object& target) const {
    if (!target.find<RectTransform>() || !screen().bounds().contains(centreOf(target))) return false;
    // The topmost hit is often a child, such as the label on a button, so its parents count as
    // well.
    for (const Object* hit = eventSystem().hitTest(centreOf(target)); hit; hit = hit->parent())
        if (hit == &target) return true;
    return false;
}

// One frame for each event keeps a press and its release in separate frames.
void TestEngine::feed(InputEvent event) {
    input().feed(event);
    frame();
}

void TestEngine::moveTo(Vec2 point) {
    feed(MouseMoved{point});
}

void TestEngine::press(Vec2 point) {
    // Queued without a frame, so the pointer arrives and presses in the same one.
    input().feed(MouseMoved{point});
    holdKey(Key::MouseLeft);
}

void TestEngine::release() {
    releaseKey(Key::MouseLeft);
}

void TestEngine::clickAt(Vec2 point) {
    press(point);
    release();
}

void TestEngine::click(std::string_view path) {
    for (const Object* candidate : activeObjects(path))
        if (isReachable(*candidate)) return clickAt(centreOf(*candidate));

    // Reached when no candidate can be clicked. `centreOf` throws by itself if none is active;
    // otherwise the message names what lies on top.
    const Object* cover = eventSystem().hitTest(centreOf(path));
    throw std::runtime_error(fmt::format("A click on \"{}\" hits {}", path, cover ? cover->name : "nothing"));
}

void TestEngine::drag(Vec2 from, Vec2 to) {
    constexpr int steps = 5;
    press(from);
    // From x = 0 to 100, this stops at 20, 40, 60 and 80. The last move uses `to` itself, free of
    // rounding.
    for (int step = 1; step < steps; ++step) moveTo(lerp(from, to, static_cast<float>(step) / steps));
    moveTo(to);
    release();
}

void TestEngine::turnWheel(Vec2 point, float notches) {
    input().feed(MouseMoved{point});
    feed(WheelTurned{notches});
}

void TestEngine::touch(int finger, TouchPhase phase, Vec2 point) {
    feed(TouchChanged{finger, phase, point});
}

void TestEngine::holdKey(Key key) {
    feed(KeyChanged{key, true});
}

void TestEngine::releaseKey(Key key) {
    feed(KeyChanged{key, false});
}

void TestEngine::tapKey(Key key) {
    holdKey(key);
    releaseKey(key);
}

int TestEngine::framesDrawnIn(float seconds) {
    CountingGraphics counter;
    // `Skip` leaves out the drawing of frames that would look the same, while the engine still
    // runs them.
    for (int frame = 0; frame < roundToInt(seconds / frameSeconds); ++frame)
        engine_.frame(frameSeconds, &counter, Engine::Repeats::Skip);
    return counter.drawn;
}

Graphics& TestEngine::graphics() {
    // Made on first use, so tests without pictures need no graphics device.
    if (!graphics_) graphics_ = makeOffscreenGraphics();
    return *graphics_;
}

Bitmap TestEngine::picture() {
    // Composes without running a frame, so taking a picture does not move the game on.
    graphics().draw(engine_.compose());
    return graphics().readBack();
}

}  // namespace ember
