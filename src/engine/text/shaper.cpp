/*
 * Turns text from reading order into the order in which it is drawn, line by line. Tags and
 * placeholders are first lifted out of a line and the plain pieces between them shaped by ICU,
 * while a list of marks, parallel to the code units, remembers the colour and placeholder of each.
 * ICU's bidirectional algorithm then gives the visual order, and the tags are written anew around
 * the units as they come out. Tags and placeholders are held as views, so the caller's text must
 * outlive the shaper.
 */
#include "engine/text/shaper.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <stdexcept>
#include <vector>

#include "engine/format/parse.h"

namespace ember {
namespace {

constexpr std::string_view colorStart = "<color=";
constexpr std::string_view colorEnd = "</color>";

/// Stands in for a `{0}` while the line is reordered. Like a number it is one unit that takes its side from the text.
constexpr char16_t placeholderStandIn = u'\uFF10';

// ICU functions do nothing once `status` holds an error, so one check after several calls is
// enough.
void check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string("Cannot shape a text: ") + u_errorName(status));
}

// A label gives each character a place of its own, so these marks would stand beside their letters
// and not on them.
bool isVowelMark(char16_t unit) {
    return unit >= u'\u064B' && unit <= u'\u0652';
}

icu::UnicodeString joinLetters(std::string_view text) {
    icu::UnicodeString letters = icu::UnicodeString::fromUTF8(text);
    // Going backwards, a removal does not shift the units that are still to be looked at.
    for (int i = letters.length(); i-- > 0;)
        if (isVowelMark(letters[i])) letters.remove(i, 1);
    if (letters.isEmpty()) return letters;

    // Ligatures only ever shorten the text.
    std::u16string shaped(static_cast<std::size_t>(letters.length()), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    // Each piece is shaped as if an Arabic letter stood before it: the 5 of "5" becomes an Arabic
    // digit, that of "HP 5" does not. Letters on either side of a token do not join.
    const int length = u_shapeArabic(letters.getBuffer(), letters.length(), shaped.data(), letters.length(),
                                     U_SHAPE_LETTERS_SHAPE | U_SHAPE_DIGITS_ALEN2AN_INIT_AL, &status);
    check(status);
    return {shaped.data(), length};
}

/// The length of the token that `text` starts with, from `opening` to `closing`; 0 when it starts with none.
std::size_t tokenLength(std::string_view text, std::string_view opening, char closing) {
    // An opening that is never closed is no token and stays in the line as plain text.
    if (!text.starts_with(opening)) return 0;
    const std::size_t end = text.find(closing);
    return end == text.npos ? 0 : end + 1;
}

/// Shapes the lines of one text, in order: a colour may run on from one line into the next.
class LineShaper {
public:
    std::string shape(std::string_view line) {
        text_.remove();
        marks_.clear();
        read(line);
        return text_.isEmpty() ? "" : writeInVisualOrder();
    }

private:
    /// What belongs to one code unit of the line, wherever it ends up.
    struct Mark {
        std::string_view colorTag;
        std::string_view placeholder;
    };

    // `plain` counts the bytes passed since the last token. In "ab{0}c" it reaches 2, "ab" and the
    // placeholder are appended, and the search starts again with "c".
    void read(std::string_view line) {
        std::size_t plain = 0;
        while (plain < line.size()) {
            const std::string_view rest = line.substr(plain);
            // The three openings exclude each other, so at most one of these lengths is not 0.
            const std::size_t length =
                tokenLength(rest, colorStart, '>') + tokenLength(rest, colorEnd, '>') + tokenLength(rest, "{", '}');
            if (length == 0) {
                ++plain;
                continue;
            }
            // The text before a token goes first, while the colour that applies to it is still on
            // top of the stack.
            append(joinLetters(line.substr(0, plain)));
            readToken(rest.substr(0, length));
            line = rest.substr(length);
            plain = 0;
        }
        append(joinLetters(line));
    }

    // A colour tag adds no unit to the line. Tags nest, so a closing one brings back the colour
    // around it; one that closes nothing is dropped.
    void readToken(std::string_view token) {
        if (token.starts_with('{'))
            append(placeholderStandIn, token);
        else if (token != colorEnd)
            colorTags_.push_back(token);
        else if (!colorTags_.empty())
            colorTags_.pop_back();
    }

    void append(const icu::UnicodeString& units, std::string_view placeholder = {}) {
        text_ += units;
        // `resize` fills only the new places, so earlier units keep their marks. This keeps one
        // mark per code unit, which the reordering relies on.
        marks_.resize(static_cast<std::size_t>(text_.length()),
                      {colorTags_.empty() ? std::string_view() : colorTags_.back(), placeholder});
    }

    std::string writeInVisualOrder() const {
        const icu::LocalUBiDiPointer bidi(ubidi_open());
        std::vector<std::int32_t> order(marks_.size());
        UErrorCode status = U_ZERO_ERROR;
        // The paragraph is right-to-left even where it starts with a Latin word. The map then
        // gives, for each place from the left, the index of the unit that belongs there.
        ubidi_setPara(bidi.getAlias(), text_.getBuffer(), text_.length(), UBIDI_RTL, nullptr, &status);
        ubidi_getVisualMap(bidi.getAlias(), order.data(), &status);
        check(status);

        std::string line;
        std::string_view openTag;
        // A tag is closed before the next opens, so tags in the result never nest. Where
        // reordering tears a coloured stretch apart, each part gets its own pair.
        const auto changeColor = [&](std::string_view tag) {
            if (tag == openTag) return;
            if (!openTag.empty()) line += colorEnd;
            line += openTag = tag;
        };
        for (const std::int32_t index : order) {
            // A surrogate pair is written whole at its leading unit, so the trailing one is
            // skipped. Invisible characters such as direction marks have done their work in the
            // reordering.
            const UChar32 character = text_.char32At(index);
            if (U16_IS_TRAIL(text_[index]) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
                continue;
            const Mark& mark = marks_[static_cast<std::size_t>(index)];
            // Odd levels run right to left. There "(" must be written as ")", since the label
            // draws from left to right and mirrors nothing.
            const bool runsLeft = ubidi_getLevelAt(bidi.getAlias(), index) % 2 == 1;
            changeColor(mark.colorTag);
            if (mark.placeholder.empty())
                icu::UnicodeString(runsLeft ? u_charMirror(character) : character).toUTF8String(line);
            else
                line += mark.placeholder;
        }
        // Each line closes its own tag; a colour that runs on is opened again in the next line.
        changeColor({});
        return line;
    }

    std::vector<std::string_view> colorTags_;
    icu::UnicodeString text_;
    std::vector<Mark> marks_;
};

}  // namespace

std::string shapeRightToLeft(std::string_view text) {
    LineShaper shaper;
    std::string shaped;
    for (const std::string_view line : split(text, '\n')) {
        // The return is kept out of the shaping, which could move it away from the end of its
        // line.
        const bool hasReturn = line.ends_with('\r');
        shaped += shaper.shape(line.substr(0, line.size() - hasReturn));
        shaped += hasReturn ? "\r\n" : "\n";
    }
    // Takes back the break that the loop put after the last line.
    shaped.pop_back();
    return shaped;
}

}  // namespace ember
