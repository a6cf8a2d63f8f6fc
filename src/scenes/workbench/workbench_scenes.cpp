/*
 * Turns the exhibits into scenes on a common stage. registerWorkbenchScenes adds a scene per
 * exhibit; when one is built, setUpBench makes the camera, the squared sheet, the caption and the
 * bar for actions, and the exhibit's build function then fills the stage through the Bench it is
 * given. Objects are tied together by name in one place: addAction looks for the bar that
 * setUpBench called "Actions".
 */
#include "scenes/workbench/workbench_scenes.h"

#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "scenes/layers.h"
#include "scenes/skin.h"
#include "scenes/workbench/bench.h"

namespace ember {
namespace {

// Asks for its text anew in onLateFrame, so nobody has to report a change. It needs a Label on the
// same object and a text that is set, since calling an empty std::function throws.
struct Readout : Component {
    std::function<std::string()> text;

    void onLateFrame() override { object().get<Label>().text = text(); }
};

void addSquaredSheet() {
    constexpr float reach = 40;
    Object& sheet = createObject("Sheet");
    // Gives 41 lines each way, from -40 to 40. Steps of 2 are exact in a float, so offset does
    // meet 0, where the lighter colour marks the two axes.
    for (float offset = -reach; offset <= reach; offset += 2) {
        for (const Vec2 along : {Vec2(1, 0), Vec2(0, 1)}) {
            auto& line = sheet.add<LineRenderer>();
            // One minus along is the direction across the line. For along (1, 0) and offset 4 the
            // ends are (-40, 4) and (40, 4).
            line.points = {(1.0f - along) * offset - along * reach, (1.0f - along) * offset + along * reach};
            line.setWidth(0.04f);
            line.setColor(Color::hex(offset == 0 ? 0x55687a : 0x32404d));
        }
    }
}

Bench setUpBench(const Exhibit& exhibit) {
    Object& eye = createObject("Main Camera");
    eye.tag = "MainCamera";
    auto& camera = eye.add<Camera>();
    camera.orthographicSize = 8;
    camera.background = Color::hex(0x222d38);
    addSquaredSheet();

    Object& canvas = createCanvas("Canvas");
    Object& plate = skin::addPlate(canvas, "Caption", Layout::at(anchor::top, {0, -8}, {800, 76}), skin::Plate::Bar);
    skin::addLabel(plate, "Name", skin::fromTop(8, 34, 16), skin::heading, exhibit.name);
    skin::addLabel(plate, "Hint", skin::fromBottom(8, 26, 16), skin::note, exhibit.caption);

    auto& actions = addRect(canvas, "Actions", skin::fromBottom(16, 56)).add<GridLayout>();
    actions.cellSize = {220, 56};
    actions.spacing = {12, 12};
    actions.alignment = anchor::centre;
    return {camera, canvas};
}

}  // namespace

Object& Bench::addProp(std::string_view sprite, Vec2 position) const {
    Object& prop = createObject(std::string(sprite), position);
    prop.add<SpriteRenderer>(loadSprite(sprite), layer::groundUnits);
    return prop;
}

void Bench::addAction(const std::string& caption, std::function<void()> action) const {
    // The result of findChild is dereferenced unchecked, so the canvas has to be one from
    // setUpBench.
    skin::addButton(*canvas.findChild("Actions"), caption, {}, {}, std::move(action)).caption->text = caption;
}

void Bench::addReadout(std::function<std::string()> text) const {
    // Readout sits on the label's own object, where it looks for its Label. The place is the same
    // for all readouts, so a second one in a scene would cover the first.
    skin::addLabel(canvas, "Readout", Layout::centred({1100, 48}), skin::caption).object().add<Readout>().text =
        std::move(text);
}

void sendInCircles(Object& object, float radius) {
    const auto pose = [&object, radius](float progress) {
        // Position and angle turn together: at progress 0.25 both have gone 90 degrees. Progress 1
        // gives the same pose as 0, so the loop shows no jump.
        object.setPosition(rotated({radius, 0}, 360 * progress));
        object.setAngle(360 * progress);
    };
    object.add<Animation>(AnimationClip{.duration = 4, .pose = pose, .loop = true}).play();
}

std::vector<std::string> registerWorkbenchScenes(const std::filesystem::path& image) {
    // The questionnaire is one of the game's scenes, but the game never leads there.
    std::vector<std::string> names{"RequestScene"};
    // The last two exhibits come singly and are wrapped in a group, as the list needs elements of
    // one type.
    for (const Exhibits& group : {toolExhibits(image), trialExhibits(), cameraExhibits(), effectExhibits(),
                                  interfaceExhibits(), Exhibits{inventoryExhibit(), showcaseExhibit()}}) {
        for (const Exhibit& exhibit : group) {
            // Captures a copy of the exhibit. The groups are temporaries that end with the loop,
            // while the scene is built later.
            world().addScene(exhibit.name, {[exhibit] { exhibit.build(setUpBench(exhibit)); }});
            names.push_back(exhibit.name);
        }
    }
    return names;
}

}  // namespace ember
