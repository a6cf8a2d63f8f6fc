/*
 * Feeds mouse, touch and wheel input to a small interface and checks which objects answer, and in
 * what order. target() makes a rectangle that stops the pointer, and button() builds on it with a
 * click handler that appends its name to clicks. Tests that watch other events write into the same
 * list, so one ElementsAre pins both the events and their sequence. Positions are in a window of
 * 1280 by 720 with its middle at (640, 360), unless a test resizes it.
 */
#include <gmock/gmock.h>

#include "engine/ui/ui.h"
#include "support/test_engine.h"

namespace ember {
namespace {

using testing::ElementsAre;

struct PointerTest : testing::Test {
    Object& target(Object& parent, const std::string& name, const Layout& layout) {
        Object& object = addRect(parent, name, layout);
        // The tests need the pointer to stop at these objects, so the image is made a raycast
        // target explicitly.
        object.add<Image>().raycastTarget = true;
        return object;
    }

    Button& button(Object& parent, const std::string& name, const Layout& layout) {
        auto& made = target(parent, name, layout).add<Button>();
        // The name is copied into the handler because the parameter, often a temporary, is gone by
        // the time of the click.
        made.onClick = [this, name] { clicks.push_back(name); };
        return made;
    }

    TestEngine game;
    Object& canvas = createCanvas("Canvas");
    std::vector<std::string> clicks;
};

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheTopmostLiveButton) {
    button(canvas, "under", Layout::centred({300, 100}));
    Button& over = button(canvas, "over", Layout::centred({100, 100}));

    game.clickAt({640, 360});
    game.clickAt({520, 360});
    // Pressed on one button and released on the other, which counts as a click for neither.
    game.drag({640, 360}, {520, 360});
    // A button that is not interactable still covers what lies below, so this click adds nothing.
    // Only when its CanvasGroup stops taking the pointer does the next click get through to
    // "under".
    over.setInteractable(false);
    game.clickAt({640, 360});
    over.object().add<CanvasGroup>().takesPointer = false;
    game.clickAt({640, 360});

    EXPECT_THAT(clicks, ElementsAre("over", "under", "under"));
}

TEST_F(PointerTest, TapsShorterThanAFrameAreEachSeenWhereTheyHappened) {
    button(canvas, "left", Layout::at(anchor::left, {}, {100, 100}));
    button(canvas, "right", Layout::at(anchor::right, {}, {100, 100}));
    // Both taps are queued before any frame runs. Each must still act at its own position, the
    // mouse at the left button and the finger at the right one.
    input().feed(MouseMoved{{50, 360}});
    input().feed(KeyChanged{Key::MouseLeft, true});
    input().feed(KeyChanged{Key::MouseLeft, false});
    input().feed(TouchChanged{3, TouchPhase::Began, {1230, 360}});
    input().feed(TouchChanged{3, TouchPhase::Ended, {1230, 360}});

    game.frame();
    // The first frame shows the press alone; the release, though already queued, has to wait, or
    // the tap would never be seen as held.
    EXPECT_TRUE(input().isHeld(Key::MouseLeft));
    game.frames(3);
    EXPECT_TRUE(input().wasReleased(Key::MouseLeft));
    EXPECT_THAT(clicks, ElementsAre("left", "right"));
}

TEST_F(PointerTest, AnchorsFollowTheWindowAndKeepTheirProportions) {
    const auto& corner = rectOf(addRect(addRect(canvas, "inner", Layout::fill(Insets::all(10))), "corner",
                                        Layout::at(anchor::topRight, {-20, -20}, {100, 50})));
    // In canvas units the corner spans (1150, 640) to (1250, 690): 10 for the inset and 20 for its
    // own offset from the upper right. This window is three times 1280 by 720, so all of it is
    // multiplied by 3.
    game.resize({3840, 2160});
    EXPECT_EQ(corner.worldBounds(), (Rect{{3450, 1920}, {3750, 2070}}));
    // The scale follows the width, 640 / 1280 = 0.5, and the canvas becomes 960 units high. The
    // upper edge of the corner is then (960 - 10 - 20) * 0.5 = 465.
    game.resize({640, 480});
    EXPECT_EQ(corner.worldBounds(), (Rect{{575, 440}, {625, 465}}));
}

TEST_F(PointerTest, DraggingAListScrollsItWithinItsEndsInsteadOfClicking) {
    Object& viewport = target(canvas, "list", Layout::centred({200, 200}));
    viewport.add<Clip>();
    Object& content = addRect(viewport, "content", Layout::at(anchor::top, {}, {200, 0}));
    auto& grid = content.add<GridLayout>();
    grid.cellSize = {200, 100};
    grid.fitsHeight = true;
    for (const char* name : {"a", "b", "c", "d"}) button(content, name, {});
    auto& view = viewport.add<ScrollView>();
    view.content = rectOf(content);
    // The frame lets the grid lay out its cells. Four rows of 100 make 400 units in a view of 200,
    // so "c" starts out just below the visible part.
    game.frame();
    EXPECT_FALSE(game.isReachable(game.object("c")));

    // Drags 400 units up where only 200 can be scrolled, so the list must stop at its end,
    // position 0. The press lands on "b", which must not count as clicked.
    game.drag({640, 300}, {640, 700});
    EXPECT_FLOAT_EQ(view.normalizedPosition().y, 0);
    game.click("d");
    game.turnWheel({640, 360}, 10);
    game.click("a");
    EXPECT_THAT(clicks, ElementsAre("d", "a"));
}

TEST_F(PointerTest, ADraggedObjectIsDroppedOnWhatLiesUnderItBeforeItsDragEnds) {
    struct Slot : Component, DropHandler {
        std::vector<std::string>* events;
        void onDrop(const PointerEvent& event) override { events->push_back("drop " + event.dragged->name); }
    };
    target(canvas, "slot", Layout::at(anchor::right, {}, {100, 100})).add<Slot>().events = &clicks;
    target(canvas, "item", Layout::centred({50, 50})).add<DragTrigger>().endDrag = [&](const PointerEvent& event) {
        clicks.push_back(fmt::format("end {}", event.pointerId));
    };

    // A first finger rests on empty ground, so the drag belongs to pointer 1, and "end 1" shows
    // that the event carries that id.
    game.touch(0, TouchPhase::Began, {10, 10});
    game.touch(1, TouchPhase::Began, {640, 360});
    game.touch(1, TouchPhase::Moved, {1230, 360});
    game.touch(1, TouchPhase::Ended, {1230, 360});
    EXPECT_THAT(clicks, ElementsAre("drop item", "end 1"));
}

TEST_F(PointerTest, AToggleGroupKeepsOneOnAndASliderSnapsToWholeNumbers) {
    auto& group = canvas.add<ToggleGroup>();
    group.add(target(canvas, "one", Layout::centred({50, 50}, {-100, 100})).add<Toggle>());
    group.add(target(canvas, "two", Layout::centred({50, 50}, {100, 100})).add<Toggle>());
    // The second click on "two" must not switch it off, since the group keeps one toggle on.
    for (const char* name : {"one", "two", "two"}) game.click(name);
    EXPECT_EQ(group.active(), game.object("two").find<Toggle>());
    EXPECT_FALSE(game.object("one").get<Toggle>().isOn());

    auto& slider = target(canvas, "slider", Layout::centred({400, 40})).add<Slider>();
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    // The slider spans x from 440 to 840, so 760 is 0.8 of the way: 0.8 * 4 = 3.2, which snaps to
    // 3. The drag to (0, 0) leaves the slider and ends at its minimum.
    game.clickAt({760, 360});
    EXPECT_EQ(slider.value(), 3);
    game.drag({760, 360}, {0, 0});
    EXPECT_EQ(slider.value(), 0);
}

/// Writes down every pointer event that reaches its object, with the pointer's id.
struct Recorder : Component, PressHandler, ClickHandler, HoverHandler, DragHandler, DropHandler, SelectHandler {
    explicit Recorder(std::vector<std::string>& trace) : events(trace) {}

    void note(const char* what, const PointerEvent& event) {
        events.push_back(fmt::format("{} {} {}", object().name, what, event.pointerId));
    }
    void onPointerDown(const PointerEvent& event) override { note("down", event); }
    void onPointerUp(const PointerEvent& event) override { note("up", event); }
    void onPointerClick(const PointerEvent& event) override { note("click", event); }
    void onPointerEnter(const PointerEvent& event) override { note("enter", event); }
    void onPointerExit(const PointerEvent& event) override { note("exit", event); }
    void onBeginDrag(const PointerEvent& event) override { note("begin", event); }
    // Left out of the trace, so that the expected lists do not depend on how many steps a drag
    // takes.
    void onDrag(const PointerEvent&) override {}
    void onEndDrag(const PointerEvent& event) override { note("end", event); }
    void onDrop(const PointerEvent& event) override { note("drop", event); }
    void onSelect() override { events.push_back(object().name + " select"); }
    void onDeselect() override { events.push_back(object().name + " deselect"); }

    // Refers to the list of the fixture, which must outlive the component.
    std::vector<std::string>& events;
};

TEST_F(PointerTest, EachEventReachesItsObjectInTurnWithThePointersId) {
    target(canvas, "a", Layout::centred({100, 100}, {-200, 0})).add<Recorder>(clicks);
    target(canvas, "b", Layout::centred({100, 100}, {200, 0})).add<Recorder>(clicks);

    game.moveTo({440, 360});
    game.clickAt({440, 360});
    game.drag({440, 360}, {840, 360});
    // The mouse has the id -1. The second press brings no second "select", as "a" is selected
    // already. When the drag ends, "up" and "end" still go to "a", where it began, while "b" gets
    // the drop in between.
    EXPECT_THAT(clicks, ElementsAre("a enter -1", "a select", "a down -1", "a up -1", "a click -1", "a down -1",
                                    "a exit -1", "a begin -1", "b enter -1", "a up -1", "b drop -1", "a end -1"));

    clicks.clear();
    game.touch(2, TouchPhase::Began, {840, 360});
    game.touch(2, TouchPhase::Ended, {840, 360});
    // The finger takes over from the mouse, which leaves "b" first. Lifting the finger also ends
    // its hovering, hence the last "exit".
    EXPECT_THAT(clicks, ElementsAre("b exit -1", "b enter 2", "a deselect", "b select", "b down 2", "b up 2",
                                    "b click 2", "b exit 2"));
}

TEST_F(PointerTest, ARaycastFilterLetsThePointerThroughWhereItSaysSo) {
    /// Takes the pointer only on its left half, as a round button takes it only inside its circle.
    struct LeftHalf : Component, RaycastFilter {
        bool takesPointerAt(Vec2 point) const override { return point.x < 640; }
    };
    button(canvas, "under", Layout::centred({300, 100}));
    // This button spans x from 540 to 740, so its filter refuses the click at 680, which falls
    // through to the wider button below.
    button(canvas, "over", Layout::centred({200, 100})).object().add<LeftHalf>();
    game.clickAt({600, 360});
    game.clickAt({680, 360});
    EXPECT_THAT(clicks, ElementsAre("over", "under"));
}

TEST_F(PointerTest, AScrollbarShowsTheVisibleShareAndScrollsItsView) {
    Object& viewport = target(canvas, "list", Layout::centred({200, 200}));
    viewport.add<Clip>();
    Object& content = addRect(viewport, "content", Layout::at(anchor::top, {}, {200, 800}));
    auto& view = viewport.add<ScrollView>();
    view.content = rectOf(content);
    Object& track = target(canvas, "track", Layout::centred({20, 200}, {110, 0}));
    auto& bar = track.add<Scrollbar>();
    bar.view = view;
    bar.handle = rectOf(addRect(track, "handle"));
    game.frame();
    // 200 of 800 units are visible, a quarter, so the handle takes a quarter of the 200 unit
    // track.
    EXPECT_FLOAT_EQ(bar.handle->worldBounds().height(), 50);
    EXPECT_FLOAT_EQ(bar.handle->worldBounds().max.y, 460) << "at the top, where the content starts";

    // The lower end of the track stands for the end of the content. The view moves with the click,
    // and the handle is checked after a further frame.
    game.clickAt({750, 260});
    EXPECT_FLOAT_EQ(view.normalizedPosition().y, 0);
    game.frame();
    EXPECT_FLOAT_EQ(bar.handle->worldBounds().min.y, 260);

    rectOf(content).setSizeDelta({200, 150});
    game.frame();
    EXPECT_FALSE(bar.handle->object().isActive()) << "everything fits";
}

}  // namespace
}  // namespace ember
