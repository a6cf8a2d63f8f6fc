/*
 * Builds the controls of the user interface out of plain objects: first a rectangle with its
 * images and labels, then the component that reacts, which is given references to those parts.
 * addButton goes through addSpriteButton and that through addPressFeedback, so a button made here
 * dips when pressed; check boxes and radios share addToggle. Sounds end up at one AudioSource per
 * clip on the topmost parent, so a control has to hang in its canvas before it is given a sound.
 */
#include <array>

#include "core/widgets/button_data.h"
#include "frontend/helpers/button_feedback.h"
#include "scenes/skin.h"

namespace ember::skin {
namespace {

struct FaceLook {
    std::string_view sprite;
    std::string_view pressed;
    LabelStyle writing;
};

// addButton uses the number of the style's face as an index, so the rows have to stand in the
// order of that enumeration. A face without a row makes at() throw std::out_of_range.
constexpr std::array<FaceLook, 3> faceLooks{{
    {"ui/button_steel", "ui/button_steel_pressed", caption},
    {"ui/button_amber", "ui/button_amber_pressed", {caption.style, ink, false}},
    {"ui/button_danger", "ui/button_danger_pressed", caption},
}};

/// The same rectangle with its pivot in the middle, so that it shrinks towards that when pressed.
Layout pivotedInTheMiddle(Layout layout) {
    // A new pivot alone would shift the rectangle, so the position moves along by the same share
    // of the size: with a pivot at x 0 and a width of 200 it goes 100 to the right.
    layout.anchoredPosition += (anchor::centre - layout.pivot) * layout.sizeDelta;
    layout.pivot = anchor::centre;
    return layout;
}

/// Controls share their sources with the whole canvas, so that a click rings out when it closes its own panel.
AudioSource& sourceOf(std::string_view sound, Object& control) {
    // The climb ends at the object that has no parent. A source there that already holds the clip
    // is used again, so twenty buttons with the same sound need a single source.
    Object* root = &control;
    while (root->parent()) root = root->parent();
    const AudioClip clip = loadClip(sound);
    for (AudioSource* source : root->findAll<AudioSource>())
        if (source->clip == clip) return *source;
    return root->add<AudioSource>(clip);
}

// The caller then sets the one field that suits its control: Btn for a button, Img for a radio,
// Sld for a slider.
ButtonSound& addSound(Object& control, std::string_view sound) {
    auto& buttonSound = control.add<ButtonSound>();
    buttonSound.ButtonDownSound = sourceOf(sound, control);
    return buttonSound;
}

/// An unseen rectangle that takes the pointer for a control whose parts are smaller than a finger.
Object& addTouchArea(Object& parent, std::string name, const Layout& layout) {
    Object& area = addRect(parent, std::move(name), layout);
    // Without a sprite and with a clear colour nothing is seen, yet as a raycast target the image
    // is still hit.
    area.add<Image>(nullptr, Color::clear()).raycastTarget = true;
    return area;
}

/// What is written on a button fades while the button is switched off, whoever switches it.
class WritingFollowsButton : public Component {
public:
    WritingFollowsButton(const ButtonParts& parts, Color color)
        : button_(parts.button), writing_{parts.glyph, parts.caption}, color_(color) {}

    // Drops the caption only; the glyph goes on following the button.
    void leaveCaptionAlone() { writing_.back() = nullptr; }

    // Compares the button's state with the one last shown and writes colours only when they
    // differ, so a colour set elsewhere stays until the next switch. The first state is taken to
    // be on, hence a button that is off from the outset turns faint at the first call.
    void onLateFrame() override {
        if (shownInteractable_ == button_->isInteractable()) return;
        shownInteractable_ = !shownInteractable_;
        for (const auto& graphic : writing_)
            if (graphic) graphic->color = shownInteractable_ ? color_ : faint;
    }

private:
    Ref<Button> button_;
    // The order counts: leaveCaptionAlone relies on the caption being last. Either entry may be
    // empty.
    std::array<Ref<Graphic>, 2> writing_;
    Color color_;
    bool shownInteractable_ = true;
};

// The Toggle sits on the touch area, which spans the whole layout, so a press on the label counts
// too. The box takes x 4 to 40 and the label starts at 52, which leaves a gap of 12.
ToggleParts addToggle(Object& parent, std::string name, const Layout& layout, std::string_view boxSprite,
                      std::string_view markSprite) {
    Object& object = addTouchArea(parent, std::move(name), layout);
    Image& box = addImage(object, "Box", Layout::at(anchor::left, {4, 0}, {36, 36}), boxSprite);
    auto& toggle = object.add<Toggle>();
    toggle.face = box;
    toggle.mark = addImage(box.object(), "Mark", Layout::fill(), markSprite);
    return {toggle, addLabel(object, "Label", Layout::fill({52, 2, 4, 2}), body.aligned(Align::Left))};
}

}  // namespace

Button& addSpriteButton(Object& parent, std::string name, const Layout& layout, std::string_view sprite,
                        std::function<void()> onClick, std::string_view sound) {
    Image& face = addImage(parent, std::move(name), pivotedInTheMiddle(layout), sprite);
    face.raycastTarget = true;
    Object& object = face.object();
    auto& button = object.add<Button>();
    button.face = face;
    button.onClick = std::move(onClick);
    addPressFeedback(button, sound);
    return button;
}

void addPressFeedback(Button& button, std::string_view sound) {
    // The dip takes the rectangle when it starts, before a layout may have given the object one.
    rectOf(button.object());
    button.object().add<ButtonScaleEffect>();
    // An empty name makes a silent button, which dips all the same.
    if (!sound.empty()) addSound(button.object(), sound).Btn = button;
}

// A captionSize of 0 leaves out the caption and an empty glyph name the glyph. The matching member
// of the returned parts then stays empty, so a caller has to test it or know its style.
ButtonParts addButton(Object& parent, std::string name, const Layout& layout, const ButtonStyle& style,
                      std::function<void()> onClick) {
    const FaceLook& look = faceLooks.at(static_cast<std::size_t>(style.face));
    Button& button = addSpriteButton(parent, std::move(name), layout, look.sprite, std::move(onClick), style.sound);
    button.pressed = {Color::white(), loadSprite(look.pressed)};
    button.disabled = {Color::white(), loadSprite("ui/button_disabled")};

    ButtonParts parts{button.object(), button, button.image(), {}, {}};
    const bool hasCaption = style.captionSize > 0;
    const float glyphSize = style.captionSize * 1.25f;
    if (!style.glyph.empty()) {
        const Layout place = hasCaption ? Layout::at(anchor::left, {14, 1.5f}, Vec2(glyphSize))
                                        : Layout::between({0.22f, 0.25f}, {0.78f, 0.8f});
        parts.glyph = addIcon(parts.object, "Glyph", place, style.glyph, look.writing.color);
    }
    if (hasCaption) {
        // With a captionSize of 24 the glyph is 30 wide and spans x 14 to 44; the caption's left
        // margin is 30 + 20 = 50, so 6 stay free between them.
        const Insets margins{parts.glyph ? glyphSize + 20 : 10, 6, parts.glyph ? 14.0f : 10, 3};
        parts.caption = addLabel(parts.object, "Label", Layout::fill(margins), look.writing.sized(style.captionSize));
    }
    // Comes after both parts, because the component takes their references when it is made and
    // would miss one added later.
    if (parts.glyph || parts.caption) parts.object.add<WritingFollowsButton>(parts, look.writing.color);
    return parts;
}

// To be called while the button still has its enabled look: the face's sprite and the caption's
// colour at that moment are kept as the enabled ones.
ButtonData& addLooks(const ButtonParts& parts) {
    auto& looks = parts.object.add<ButtonData>();
    looks.btn = parts.button;
    looks.imgButton = parts.face;
    looks.imageButtonEnable = parts.face.sprite;
    looks.imageButtonDisable = loadSprite("ui/button_disabled");
    looks.imageLock = loadSprite("icons/lock");
    looks.Label1 = parts.caption;
    // ButtonData has caption colours of its own, so the follower lets go of the caption lest two
    // components set one colour. A button with neither glyph nor caption has no follower, hence
    // the test.
    if (auto* writing = parts.object.find<WritingFollowsButton>()) writing->leaveCaptionAlone();
    looks.Label1ColorEnable = looks.Label2ColorEnable = parts.caption ? parts.caption->color : text;
    looks.Label1ColorDisable = looks.Label2ColorDisable = faint;
    return looks;
}

ToggleParts addCheckBox(Object& parent, std::string name, const Layout& layout, std::function<void(bool)> onChange) {
    const ToggleParts parts = addToggle(parent, std::move(name), layout, "ui/check_box", "ui/check_mark");
    parts.toggle.onChange = std::move(onChange);
    return parts;
}

ToggleParts addRadio(Object& parent, std::string name, const Layout& layout, ToggleGroup& group) {
    const ToggleParts parts = addToggle(parent, std::move(name), layout, "ui/radio", "ui/radio_mark");
    group.add(parts.toggle);
    Object& object = parts.toggle.object();
    // The Image found here is the touch area's unseen one, since that is the object which carries
    // the Toggle.
    addSound(object, "sound/toggle").Img = object.get<Image>();
    return parts;
}

Slider& addSlider(Object& parent, std::string name, const Layout& layout, std::function<void(float)> onChange) {
    Object& object = addTouchArea(parent, std::move(name), layout);
    // Stretches across the parent less the margin on both sides: in a slider 200 wide the track
    // gets 200 - 16 = 184 and the travel 200 - 36 = 164.
    const auto band = [](float margin, float height) {
        return Layout{anchor::left, anchor::right, anchor::centre, {0, 0}, {-2 * margin, height}};
    };
    addImage(object, "Track", band(8, 16), "ui/track");
    Object& travel = addRect(object, "Travel", band(18, 11));
    // Reaches 7 beyond the travel at both ends, so it starts at 18 - 7 = 11, just inside the
    // track, which starts at 8.
    Image& fill = addImage(travel, "Fill", Layout::fill({-7, 0, -7, 0}), "ui/fill_amber");
    // Has no width of its own and marks a point on the travel. The knob around it is 36 wide and
    // the travel's margin is half of that, so the knob stays within the slider at both ends.
    Object& handle = addRect(travel, "Handle", Layout::between({0, 0}, {0, 1}));

    auto& slider = object.add<Slider>();
    slider.face = addImage(handle, "Knob", Layout::centred({36, 36}), "ui/knob");
    slider.fill = rectOf(fill.object());
    slider.handle = rectOf(handle);
    slider.onChange = std::move(onChange);
    addSound(object, "sound/toggle").Sld = slider;
    return slider;
}

// Returns the fill and not the track, so that the caller can set fillAmount directly. The track is
// the parent of what is returned.
Image& addProgressBar(Object& parent, std::string name, const Layout& layout, std::string_view fill) {
    Object& track = addImage(parent, std::move(name), layout, "ui/track").object();
    Image& bar = addImage(track, "Fill", Layout::fill(Insets::all(2.5f)), fill);
    bar.fill = Image::Fill::Horizontal;
    bar.fillAmount = 0;
    return bar;
}

ListParts addList(Object& parent, std::string name, const Layout& layout, Vec2 cellSize) {
    Object& well = addPlate(parent, std::move(name), layout, Plate::Well);
    // The 32 on the right keep the cells clear of the scrollbar, which takes the outer 30.
    Object& viewport = addRect(well, "Viewport", Layout::fill({8, 3, 32, 2}));
    viewport.add<Clip>();
    // Starts without height; with fitsHeight the grid sizes it to its rows. Callers add their
    // cells to this object, not to the well.
    Object& content = addRect(viewport, "Content", fromTop(0, 0));
    auto& grid = content.add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = Vec2(6);
    grid.padding = Insets::sides(0, 6);
    grid.alignment = anchor::top;
    grid.fitsHeight = true;
    auto& view = well.add<ScrollView>();
    view.content = rectOf(content);

    // Hangs in the well, because the viewport's Clip would cut it off. Of its 30 units the handle
    // shows 30 - 2 * 9 = 12, and the rest only makes it easier to hit.
    Object& track =
        addTouchArea(well, "Scrollbar", Layout::between(anchor::bottomRight, anchor::topRight, {-30, 8, 0, 8}));
    auto& bar = track.add<Scrollbar>();
    bar.view = view;
    bar.handle = rectOf(addImage(track, "Handle", Layout::fill(Insets::sides(9, 0)), "ui/scroll_handle").object());
    return {view, content, bar};
}

}  // namespace ember::skin
