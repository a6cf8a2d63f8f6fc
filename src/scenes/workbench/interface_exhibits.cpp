/*
 * Sets up the workbench scenes for interface helpers: snapping pages, panel placement, the safe
 * area and timers. Each build function makes its objects, links the components through their
 * fields and leaves behind callbacks for buttons, drags or readouts. Those callbacks run long
 * after the function has returned, so they hold references to scene objects or share ownership of
 * their data.
 */
#include "core/utilities/game_timer.h"
#include "core/widgets/button_click.h"
#include "engine/device/screen.h"
#include "engine/scene/scene.h"
#include "frontend/helpers/panel_placement.h"
#include "frontend/helpers/scroll_snap.h"
#include "scenes/skin.h"
#include "scenes/workbench/bench.h"
#include "towers/visuals/tower_buttons_auto_resize.h"

namespace ember {
namespace {

void buildPages(const Bench& bench) {
    constexpr int pageCount = 4;
    constexpr Vec2 pageSize{600, 360};
    Object& viewport = skin::addPlate(bench.canvas, "Pages", Layout::centred(pageSize), skin::Plate::Well);
    viewport.add<Clip>();
    Object& strip = addRect(viewport, "Strip", Layout::at(anchor::left, {}, pageSize * Vec2(pageCount, 1)));
    for (int page = 0; page < pageCount; ++page) {
        // The strip is 4 * 600 = 2400 wide. Less the margins of 24 and three gaps of 48, each
        // plate gets 2208 / 4 = 552, and 552 + 48 makes a step of 600. A step is thus as wide as
        // the viewport, and a page at rest has 24 free on both sides.
        Object& plate = skin::addPlate(strip, "Page", skin::column(page, pageCount, 48, Insets::all(24)));
        skin::addLabel(plate, "Number", Layout::fill(), skin::figure.sized(120), std::to_string(page + 1));
    }

    auto& view = viewport.add<ScrollView>();
    view.content = rectOf(strip);
    view.horizontal = true;
    view.vertical = view.clamped = false;
    auto& snap = viewport.add<HorizontalScrollSnapPanel>();
    snap.ScreensContainer = strip;
    // Has to agree with the number of plates in the strip.
    snap.Screens = pageCount;
    // The snap panel is told about drags through these two callbacks; without endDrag it would not
    // learn that the strip has been let go.
    auto& drags = viewport.add<DragTrigger>();
    drags.drag = [&snap](const PointerEvent&) { snap.OnDrag(); };
    drags.endDrag = [&snap](const PointerEvent&) { snap.DragEnd(); };
}

void buildPlacements(const Bench& bench) {
    bench.addProp("towers/lazer_5", {0, 3}).add<TowerButtonsAutoResize>();
    bench.addProp("towers/howitzer_5", {0, -3}).add<DownMenuButtonsAutoResize>();
    auto& right = bench.addProp("towers/tornado_5", {0, 3}).add<RightPanel>();
    auto& setting = bench.addProp("towers/command_post", {0, -3}).add<SettingPanel>();
    auto& measure = createObject("Measure").add<PanelAutoResize>();

    // Capturing everything by reference works here because right, setting and measure are
    // themselves references to components in the scene, not local values.
    bench.addAction("Show", [&] {
        right.Show();
        setting.Show();
    });
    bench.addAction("Hide", [&] {
        right.Hide();
        setting.Hide();
    });
    bench.addReadout([&] {
        return fmt::format("Panels at depth {} and {}, on a screen of {} x {}", right.object().position3().z,
                           setting.object().position3().z, measure.width, measure.height);
    });
}

void buildSafeArea(const Bench& bench) {
    Object& frame = skin::addImage(bench.canvas, "Frame", Layout::fill(), "ui/frame_selected").object();
    frame.add<SetCanvasBounds>().panel = rectOf(frame);
    // The screen's size is read at the press, so the notch suits the size of that moment.
    bench.addAction("Add a notch", [] { screen().unobstructed = Rect{{90, 30}, screen().size - Vec2(90, 0)}; });
    bench.addAction("Remove it", [] { screen().unobstructed.reset(); });
}

void buildTimers(const Bench& bench) {
    auto& timer = createObject("Timer").add<GameTimer>();
    // Starts at 0. The timer's callbacks and the readout share it, since a local counter would be
    // gone by the time they run.
    const auto ticks = std::make_shared<int>();
    const auto start = [&timer, ticks] { timer.AddTimer(0.5f, 5, [ticks] { ++*ticks; }); };
    // The first run needs no press: the readout goes to 5 by itself, and to 10 after one press of
    // the button.
    start();
    bench.addReadout([ticks] { return fmt::format("{} ticks", *ticks); });

    const auto parts = skin::addButton(bench.canvas, "More", Layout::centred({220, 56}, {0, -80}));
    // Relies on the default style having a caption; with a captionSize of 0 there would be none to
    // write to.
    parts.caption->text = "Five more";
    auto& relay = parts.object.add<ButtonClick>();
    relay.Btn = parts.button;
    relay.btnClickAction1 = start;
}

}  // namespace

Exhibits interfaceExhibits() {
    return {
        {"HorizontalScrollSnapPanel", "Drag the pages: they come to rest on the nearest", buildPages},
        {"PanelPlacement", "The components that place a panel by the camera's view", buildPlacements},
        {"SetCanvasBounds", "Fits the frame to the screen's safe area", buildSafeArea},
        {"GameTimer", "Ticks five times for every press of a ButtonClick", buildTimers},
    };
}

}  // namespace ember
