#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/ui/ui.h"

namespace ember {
class ButtonData;
}

/// The one look of every screen: dark steel, with amber for the next thing to do. Each `add...` makes the topmost child
/// of `parent`; lengths are in interface units.
namespace ember::skin {

inline constexpr Color text = Color::hex(0xeef4f9);
inline constexpr Color dim = Color::hex(0xa4b6c7);
inline constexpr Color faint = Color::hex(0x66737f);
inline constexpr Color amber = Color::hex(0xffc247);
/// What is written on amber.
inline constexpr Color ink = Color::hex(0x2e1a04);
inline constexpr Color good = Color::hex(0x8fdc5f);
inline constexpr Color bad = Color::hex(0xff6f5a);

// Over the whole screen.

/// Dims and blocks whatever lies under a dialog.
Image& addBackdrop(Object& parent, std::string name = "Backdrop");
/// The black image that scenes fade through. It starts opaque and lets the pointer pass.
Image& addFade(Object& parent);

// Placement.

/// The `index`th of `count` equal cells across the parent, from the left, and down it, from the top.
Layout column(int index, int count, float gap = 8, Insets padding = {});
Layout row(int index, int count, float gap = 8, Insets padding = {});
/// A band across the parent, `offset` from its top or bottom edge and `margin` from its sides.
Layout fromTop(float offset, float height, float margin = 0);
Layout fromBottom(float offset, float height, float margin = 0);

// Pictures.

/// Stretched, or sliced where the sprite has a border.
Image& addImage(Object& parent, std::string name, const Layout& layout, std::string_view sprite, Color color = {});
/// Keeps its proportions. An empty `sprite` leaves it to be set.
Image& addIcon(Object& parent, std::string name, const Layout& layout, std::string_view sprite, Color color = {});

enum class Plate {
    /// Framed and riveted, for dialogs. Keep 28 clear of its edges.
    Panel,
    /// Plain, for bars. Keep 8 clear.
    Bar,
    /// Sunk into another plate.
    Well
};

/// A plate stops the pointer.
Object& addPlate(Object& parent, std::string name, const Layout& layout, Plate plate = Plate::Panel);

// Labels.

struct LabelStyle {
    TextStyle style;
    Color color = text;
    /// Carries the two shadows that the font-shadow option switches.
    bool hasShadows = true;

    constexpr LabelStyle sized(float size) const {
        LabelStyle changed = *this;
        changed.style.size = size;
        return changed;
    }
    constexpr LabelStyle tinted(Color tint) const { return {style, tint, hasShadows}; }
    constexpr LabelStyle aligned(Align align, VerticalAlign vertical = VerticalAlign::Middle) const {
        LabelStyle changed = *this;
        changed.style.align = align;
        changed.style.verticalAlign = vertical;
        return changed;
    }
    constexpr LabelStyle wrapped() const {
        LabelStyle changed = *this;
        changed.style.wraps = true;
        return changed;
    }
    /// For a path, a version, a date and other text whose digits are no number of the game.
    constexpr LabelStyle asWritten() const {
        LabelStyle changed = *this;
        changed.style.asWritten = true;
        return changed;
    }
};

// All are centred, and shrink to fit.
inline constexpr LabelStyle heading{{.size = 28, .weight = Weight::Bold}, amber};
inline constexpr LabelStyle caption{{.size = 22, .weight = Weight::Bold}};
inline constexpr LabelStyle figure{{.size = 22, .weight = Weight::Bold}, amber};
inline constexpr LabelStyle body{{.size = 20}};
inline constexpr LabelStyle note{{.size = 16}, dim};

Label& addLabel(Object& parent, std::string name, const Layout& layout, const LabelStyle& style = body,
                std::string content = {});
/// Has a label that no component writes show the text of a language key, with the shadows that the options ask for.
Label& translate(Label& label, std::string key);
/// A heading on a plate that straddles the top edge of a panel.
Label& addTitle(Object& panel, float width);

// Controls.

enum class Face { Steel, Amber, Danger };

struct ButtonStyle {
    Face face = Face::Steel;
    /// Left of the caption, or alone in the middle. It takes the caption's colour.
    std::string_view glyph = {};
    /// 0 for a button without a caption.
    float captionSize = 22;
    std::string_view sound = "sound/click";
};

struct ButtonParts {
    Object& object;
    Button& button;
    Image& face;
    /// Empty where the style has none.
    Ref<Label> caption;
    Ref<Image> glyph;
};

/// A button that sinks and clicks when pressed and turns grey when it is not interactable.
ButtonParts addButton(Object& parent, std::string name, const Layout& layout, const ButtonStyle& style = {},
                      std::function<void()> onClick = {});
/// A button that is one whole sprite, such as "ui/pause_off", which its owner may swap. States only tint it.
Button& addSpriteButton(Object& parent, std::string name, const Layout& layout, std::string_view sprite,
                        std::function<void()> onClick = {}, std::string_view sound = "sound/click");
/// Lets a button built elsewhere sink and sound when pressed, as the skin's own do.
void addPressFeedback(Button& button, std::string_view sound = "sound/click");
/// Gives a button the looks of a `ButtonData`: `btn`, `imgButton` with its two sprites, `imageLock`, and the caption as
/// `Label1`. The colours of `Label1` and `Label2` suit the face.
ButtonData& addLooks(const ButtonParts& parts);

struct ToggleParts {
    Toggle& toggle;
    Label& caption;
};

/// A box with its caption to the right; the whole rectangle takes the click. It is silent: its handler plays the sound.
ToggleParts addCheckBox(Object& parent, std::string name, const Layout& layout,
                        std::function<void(bool)> onChange = {});
ToggleParts addRadio(Object& parent, std::string name, const Layout& layout, ToggleGroup& group);

/// Make it 48 high: all of the rectangle takes the pointer.
Slider& addSlider(Object& parent, std::string name, const Layout& layout, std::function<void(float)> onChange = {});
/// Make it about 16 high. Returns the fill, whose `fillAmount` is the progress.
Image& addProgressBar(Object& parent, std::string name, const Layout& layout, std::string_view fill = "ui/fill_amber");

struct ListParts {
    ScrollView& view;
    /// Takes the items. It has a `GridLayout`, and grows with them.
    Object& content;
    Scrollbar& bar;
};

/// A well whose cells scroll up and down. Its margins and bar take 40 of its width, and cells are 6 apart.
ListParts addList(Object& parent, std::string name, const Layout& layout, Vec2 cellSize);

}  // namespace ember::skin
