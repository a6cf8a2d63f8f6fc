#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace ember {

enum class Weight { Regular, Bold };
/// `Start` is left for a left-to-right text and right for a right-to-left one.
enum class Align { Start, Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    /// The height of the em square.
    float size = 20;
    Weight weight = Weight::Regular;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines between words where they would be too wide.
    bool wraps = false;
    /// A text that does not fit is set smaller, down to this share of `size`. 1 never shrinks it.
    float shrinksTo = 0.5f;
    /// From one baseline to the next, as a multiple of the size.
    float lineSpacing = 1.2f;
    /// Shows digits and points as they are written, in whatever language: for a file's path, a version, a date in the
    /// culture's form and other text that is not one of the game's numbers.
    bool asWritten = false;

    bool operator==(const TextStyle&) const = default;
};

/// A text set into a box, in the box's units.
struct TextLayout {
    struct Letter {
        char32_t character;
        /// The start of its baseline.
        Vec2 origin;
        /// Set inside `<color=#rrggbb>` or `<color=#rrggbbaa>` ... `</color>`.
        std::optional<Color> color;
    };

    /// Line by line from the top, each from the left; without blanks.
    std::vector<Letter> letters;
    float size = 0;
    Weight weight = Weight::Regular;
    Vec2 extent{0};
    /// False when the text spills over the box even at its smallest.
    bool fits = true;
};

/// Texts show every digit, whether written 0 to 9, as Arabic-Indic or as Persian digits, as the digit of one set: the
/// one that begins with `zero`, such as U'0', U'\u0660' (Arabic-Indic) or U'\u06F0' (Persian); with the latter two, the
/// point of a decimal number, such as 0.5, is shown as the Arabic decimal separator, and the points of 1.0.3 stay.
/// A text styled `asWritten` keeps its own digits. U'0' until set; a label that is already laid out keeps its digits
/// until it changes.
void setShownDigits(char32_t zero);
char32_t shownDigits();

/// Sets UTF-8 text. Right-to-left text comes already shaped and in visual order; wrapped, it begins on the top line.
TextLayout layOutText(std::string_view text, const TextStyle& style, Rect box);

class DrawList;

/// Draws a text with glyphs rendered for the size at which it is shown. A `silhouette` ignores the colour tags.
void drawText(DrawList& list, const TextLayout& layout, const Placement& toPixels, Color color,
              bool silhouette = false);

}  // namespace ember
