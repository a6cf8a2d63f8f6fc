/*
 * Sets up one scene with a sample of many things the engine can draw. The renderers stand in the
 * world in the middle, while two panels on the canvas hold the texts on the left and the controls
 * on the right. The controls are live: the slider drives the dial, the radios share a group, and
 * the list is long enough to scroll.
 */
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/shaper.h"
#include "scenes/effects/weapon_effects.h"
#include "scenes/layers.h"
#include "scenes/skin.h"
#include "scenes/workbench/bench.h"

namespace ember {
namespace {

void addRenderers(const Bench& bench) {
    bench.addProp("enemies/tank_heavy").add<Light>().color = Color::hex(0x604020);

    Object& missile = bench.addProp("weapons/missile_5");
    missile.add<TrailRenderer>().startWidth = 0.3f;
    // A radius of 2.4 keeps the missile inside the ring of 3.2 drawn below.
    sendInCircles(missile, 2.4f);

    auto& ring = createObject("Ring").add<LineRenderer>();
    ring.setCircle(3.2f, 90);
    ring.setWidth(0.1f);
    ring.startColor = skin::amber;

    Object& square = createObject("Mesh", {-1.8f, -5.5f});
    square.setAngle(30);
    square.add<MeshFilter>().mesh = std::make_shared<Mesh>(Mesh::square());
    square.add<MeshRenderer>().material = makeMaterial({.color = skin::good});

    addNapalmFire(createObject("Fire", {1.5f, -5.5f}), 1);

    Object& sign = createObject("Sign", {0, 4.4f});
    sign.add<Canvas>(Canvas::Space::World).sortingLayer = layer::worldCanvases;
    // Brings the label's units down to those of the world: 300 by 30 becomes 9 by 0.9.
    sign.setLocalScale(0.03f);
    skin::addLabel(sign, "Text", Layout::centred({300, 30}), skin::caption, "A world canvas");
}

void addScripts(Object& panel) {
    // The Arabic and the Persian line pass through shapeRightToLeft before they reach a label; the
    // Latin and the Cyrillic one go in as they are.
    const std::string samples[] = {
        "Enemies follow the road. <color=#ffc247>Towers</color> stand beside it, and grow in six stages.",
        "Враги идут по дороге. <color=#ffc247>Башни</color> стоят рядом с ней и растут в шесть этапов.",
        shapeRightToLeft("يسير الأعداء على الطريق. تقف الأبراج بجانبه وتكبر على 6 مراحل حتى النهاية."),
        shapeRightToLeft(
            "دشمنان از جاده می‌گذرند و برج‌ها کنار آن می‌ایستند."),
    };
    // The four samples take rows 0 to 3 of five, and the heading below has row 4. A further sample
    // needs a higher count in both calls and a new row for the heading.
    for (int row = 0; const std::string& sample : samples)
        skin::addLabel(panel, "Sample", skin::row(row++, 5, 8, Insets::all(28)),
                       skin::body.wrapped().aligned(Align::Start), sample);
    skin::addLabel(panel, "Shrunk", skin::row(4, 5, 8, Insets::all(28)), skin::heading,
                   "A heading too long for its place");
}

void addControls(Object& panel) {
    // Rows are 48 high with 8 between them. Row 4 starts at 28 + 4 * 56 = 252 and ends at 300,
    // above the list, which starts at 560 - 28 - 200 = 332.
    const auto row = [](int index) { return skin::fromTop(28 + 56.0f * static_cast<float>(index), 48, 28); };
    skin::addButton(panel, "Button", row(0), {.face = skin::Face::Amber}).caption->text = "Button";
    skin::addCheckBox(panel, "Box", row(1)).caption.text = "Check box";
    auto& group = panel.add<ToggleGroup>();
    skin::addRadio(panel, "One", row(2), group).caption.text = "One";
    skin::addRadio(panel, "Other", row(3), group).caption.text = "The other";
    // Looks the radio up by the name given above, so the two have to change together. It is
    // switched on once both radios are in the group.
    panel.findChild("One")->get<Toggle>().setOn(true);

    Image& dial =
        skin::addIcon(panel, "Dial", Layout::at(anchor::topRight, {-32, -100}, {96, 96}), "ui/ring", skin::amber);
    dial.fill = Image::Fill::Radial;
    // The callback is in place before setValue, so the dial can take up the 0.7 as well.
    skin::addSlider(panel, "Slider", row(4), [&dial](float value) { dial.fillAmount = value; }).setValue(0.7f);

    // Inside its margins the list has 344 - 8 - 32 = 304 for cells, enough for two of 145 with a
    // gap of 6. Twelve cells make six rows, 6 * 56 + 5 * 6 + 12 = 378 high, more than the 200 of
    // the list, so there is something to scroll.
    const auto list = skin::addList(panel, "List", skin::fromBottom(28, 200, 28), {145, 56});
    for (int cell = 1; cell <= 12; ++cell)
        skin::addButton(list.content, "Cell", {}).caption->text = std::to_string(cell);
}

void buildShowcase(const Bench& bench) {
    addRenderers(bench);
    addScripts(skin::addPlate(bench.canvas, "Scripts", Layout::at(anchor::left, {16, -30}, {400, 560})));
    addControls(skin::addPlate(bench.canvas, "Controls", Layout::at(anchor::right, {-16, -30}, {400, 560})));
}

}  // namespace

Exhibit showcaseExhibit() {
    return {"Showcase", "Every kind of renderer, control and script", buildShowcase};
}

}  // namespace ember
