/*
 * Places the letters of a text in a box and later draws them. `layOutText` decodes the text once
 * into characters with colour and advance, then breaks and measures the lines at ever smaller
 * sizes until they fit or the smallest size is reached. `drawText` maps the finished letters to
 * pixels and fetches a rendered glyph for each from `fonts()`. The shown digits are shared by all
 * layouts and take effect when a text is laid out, not when it is drawn.
 */
#include "engine/text/text_layout.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <span>

#include "engine/base/numbers.h"
#include "engine/render/draw_list.h"
#include "engine/text/fonts.h"

namespace ember {
namespace {

/// The height of a capital letter, as a multiple of the text's size. Lines are centred on their capitals.
constexpr float capitalHeight = 0.66f;
/// Arabic script reaches higher and lower than Latin, so the lines of its paragraphs stand further apart.
constexpr float arabicLeading = 1.2f;

struct Character {
    char32_t code;
    std::optional<Color> color;
    /// As a multiple of the text's size, like every width until the letters are placed.
    float advance;
};

using Run = std::span<const Character>;

// The zero of the digits in use; the other nine follow it directly in Unicode.
char32_t shownZero = U'0';

/// The digit that is shown for `code`, which is any other character unchanged.
char32_t shown(char32_t code) {
    // Any of the three sets is turned into the one in use: with U+0660 as the zero, "7" becomes
    // U+0667, and with "0" that becomes "7" again.
    for (const char32_t zero : {U'0', U'\u0660', U'\u06F0'})
        if (code >= zero && code <= zero + 9) return shownZero + (code - zero);
    return code;
}

/// Takes a colour tag off the front of `text`, if one stands there.
bool takeTag(std::string_view& text, std::optional<Color>& color) {
    constexpr std::string_view opening = "<color=#", closing = "</color>";
    if (text.starts_with(closing)) {
        // There is no stack of colours here: a closing tag always leads back to the label's own.
        color.reset();
        text.remove_prefix(closing.size());
        return true;
    }
    if (!text.starts_with(opening)) return false;

    const std::string_view rest = text.substr(opening.size());
    std::uint32_t value = 0;
    // All hexadecimal digits are counted, even when they are too many for `value`, so a colour of
    // nine is refused by its length. A refused tag is shown as ordinary text.
    const auto digits = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data();
    if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return false;
    // Eight digits end in the opacity: "ff800080" is the colour ff8000 at 128/255, about one half.
    color = digits == 6 ? Color::hex(value) : Color::hex(value >> 8, static_cast<float>(value & 0xff) / 255);
    text = rest.substr(digits + 1);
    return true;
}

bool isShownDigit(const Character& character) {
    return character.code >= shownZero && character.code <= shownZero + 9;
}

/// Arabic-script digits have a decimal separator of their own. It stands for the one point of a number, and not for
/// those that divide a version or a date into parts.
void showDecimalSeparators(std::vector<Character>& characters, Weight weight) {
    const auto joinsDigits = [&](std::size_t i) {
        return characters[i].code == '.' && i > 0 && i + 1 < characters.size() && isShownDigit(characters[i - 1]) &&
               isShownDigit(characters[i + 1]);
    };
    // Each round takes one stretch of digits with the points between them. "3.5" has one point,
    // which is replaced; "1.2.3" has two and stays as it is.
    for (std::size_t start = 0; start < characters.size();) {
        std::size_t end = start, point = 0, points = 0;
        while (end < characters.size() && (isShownDigit(characters[end]) || joinsDigits(end))) {
            if (characters[end].code == '.') point = end, ++points;
            ++end;
        }
        if (points == 1) characters[point] = {U'\u066B', characters[point].color, fonts().advance(U'\u066B', weight)};
        // Where no digit stands, `end` is still `start`, so one character is stepped over to keep
        // the loop moving.
        start = std::max(end, start + 1);
    }
}

std::vector<Character> decode(std::string_view text, const TextStyle& style) {
    std::vector<Character> characters;
    std::optional<Color> color;
    while (!text.empty()) {
        if (takeTag(text, color)) continue;
        std::size_t length = 0;
        UChar32 code = 0;
        // Malformed bytes become U+FFFD, and at least one byte is consumed each time, so the loop
        // ends on any input.
        U8_NEXT_OR_FFFD(text.data(), length, text.size(), code);
        text.remove_prefix(length);
        // The line feed is a control character too, but `breakIntoLines` needs it. The return of a
        // "\r\n" is dropped here.
        if (code != '\n' && (u_iscntrl(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)))
            continue;
        const char32_t character = style.asWritten ? static_cast<char32_t>(code) : shown(static_cast<char32_t>(code));
        characters.push_back({character, color, fonts().advance(character, style.weight)});
    }
    if (shownZero != U'0' && !style.asWritten) showDecimalSeparators(characters, style.weight);
    return characters;
}

// One right-to-left letter anywhere is enough. Arabic digits have a direction class of their own,
// so a number alone does not count.
bool isRightToLeft(Run run) {
    return std::ranges::any_of(run, [](const Character& each) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(each.code));
        return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
    });
}

float widthOf(Run run) {
    float width = 0;
    for (const Character& character : run) width += character.advance;
    return width;
}

Run trimmed(Run run) {
    while (!run.empty() && run.front().code == ' ') run = run.subspan(1);
    while (!run.empty() && run.back().code == ' ') run = run.first(run.size() - 1);
    return run;
}

/// How many characters make the next line: whole words, and at least one.
template <class Iterator>
std::size_t lineLength(const Iterator& begin, const Iterator& end, float maxWidth) {
    // 0 means that no space has been met yet. A word wider than the line is therefore not cut, but
    // runs over the edge up to the next space. With widths of 1 and room for 5, "abc def" exceeds
    // it at "e" and breaks after 3 characters.
    std::size_t lastBreak = 0;
    float width = 0;
    for (Iterator each = begin; each != end; ++each) {
        if (each->code == ' ') lastBreak = static_cast<std::size_t>(each - begin);
        width += each->advance;
        if (width > maxWidth && lastBreak > 0) return lastBreak;
    }
    return static_cast<std::size_t>(end - begin);
}

void wrapParagraph(Run paragraph, float maxWidth, std::vector<Run>& lines) {
    // In visual order, the beginning of a right-to-left paragraph is its right end.
    const bool fromRight = isRightToLeft(paragraph);
    // The body runs once even for an empty paragraph, so a blank line keeps its height. The rest
    // is trimmed after each line, so no round starts at a space and each takes at least one
    // character.
    do {
        const std::size_t length = fromRight ? lineLength(paragraph.rbegin(), paragraph.rend(), maxWidth)
                                             : lineLength(paragraph.begin(), paragraph.end(), maxWidth);
        lines.push_back(trimmed(fromRight ? paragraph.last(length) : paragraph.first(length)));
        paragraph = trimmed(fromRight ? paragraph.first(paragraph.size() - length) : paragraph.subspan(length));
    } while (!paragraph.empty());
}

std::vector<Run> breakIntoLines(Run text, float maxWidth) {
    std::vector<Run> lines;
    while (!text.empty()) {
        const auto length = static_cast<std::size_t>(std::ranges::find(text, U'\n', &Character::code) - text.begin());
        wrapParagraph(trimmed(text.first(length)), maxWidth, lines);
        // The last paragraph has no line feed to skip, hence the minimum. A line feed at the very
        // end of the text adds no empty line.
        text = text.subspan(std::min(length + 1, text.size()));
    }
    return lines;
}

// As a multiple of the text's size: the first line is 1 high and each further one adds the
// spacing, so three lines at 1.2 make 3.4.
Vec2 extentOf(const std::vector<Run>& lines, float lineSpacing) {
    Vec2 extent{0, lines.empty() ? 0 : 1 + lineSpacing * static_cast<float>(lines.size() - 1)};
    for (const Run line : lines) extent.x = std::max(extent.x, widthOf(line));
    return extent;
}

/// Where in the spare room a text goes, from (0, 0) at the lower left to (1, 1).
Vec2 alignmentOf(const TextStyle& style, bool rightToLeft) {
    // Only the first entry depends on the direction of the text. Both arrays are indexed by the
    // enumerators' values and must keep their order.
    const std::array across{rightToLeft ? 1.0f : 0.0f, 0.0f, 0.5f, 1.0f};
    constexpr std::array up{1.0f, 0.5f, 0.0f};
    return {across[static_cast<std::size_t>(style.align)], up[static_cast<std::size_t>(style.verticalAlign)]};
}

}  // namespace

// Layouts made before keep their digits. `shown` and the separators recognise digits by this
// value, so it should be one of the zeros listed in `shown`.
void setShownDigits(char32_t zero) {
    shownZero = zero;
}

char32_t shownDigits() {
    return shownZero;
}

TextLayout layOutText(std::string_view text, const TextStyle& style, Rect box) {
    // The lines below are views into this vector, so it must stay unchanged until the letters are
    // placed.
    const std::vector<Character> characters = decode(text, style);
    // The lower bound keeps the size, which the box's width is divided by, away from zero; the
    // upper one keeps `smallest` from exceeding the style's size.
    const float smallest = style.size * std::clamp(style.shrinksTo, 0.1f, 1.0f);
    const bool rightToLeft = isRightToLeft(characters);
    const float lineSpacing = style.lineSpacing * (rightToLeft && style.wraps ? arabicLeading : 1);

    TextLayout layout{.size = style.size, .weight = style.weight};
    std::vector<Run> lines;
    while (true) {
        // Advances are multiples of the size, so the width is converted to match: 200 units at
        // size 20 have room for 10. This is why a smaller size needs new line breaks but no new
        // decoding.
        lines = breakIntoLines(characters, style.wraps ? box.width() / layout.size : INFINITY);
        layout.extent = extentOf(lines, lineSpacing) * layout.size;
        layout.fits = layout.extent.x <= box.width() + 0.01f && layout.extent.y <= box.height() + 0.01f;
        if (layout.fits || !(layout.size > smallest)) break;
        // The last step lands exactly on the smallest size: from 20 down to 18 it tries 20, 19,
        // 18.05 and 18. If that is still too large, the text is placed all the same and `fits`
        // stays false.
        layout.size = std::max(smallest, layout.size * 0.95f);
    }

    const Vec2 alignment = alignmentOf(style, rightToLeft);
    // y grows upwards, so this is the upper edge of the block. In a box 100 high, a centred block
    // of 40 has 60 to spare and its top at 30 + 40 = 70.
    const float top = box.min.y + (box.height() - layout.extent.y) * alignment.y + layout.extent.y;
    // The pen is on the baseline, 0.83 of the size below the line's top, which leaves 0.17 both
    // above and below the capitals.
    Vec2 pen{0, top - layout.size * (1 + capitalHeight) / 2};
    for (const Run line : lines) {
        // Each line is aligned by itself. For one wider than the box the spare room is negative,
        // so a centred line sticks out equally on both sides.
        pen.x = box.min.x + (box.width() - widthOf(line) * layout.size) * alignment.x;
        for (const Character& character : line) {
            if (character.code != ' ') layout.letters.push_back({character.code, pen, character.color});
            pen.x += character.advance * layout.size;
        }
        pen.y -= lineSpacing * layout.size;
    }
    return layout;
}

void drawText(DrawList& list, const TextLayout& layout, const Placement& toPixels, Color color, bool silhouette) {
    constexpr int largestRendered = 256;
    // The length of the transformed up axis is the number of pixels per unit, also under rotation.
    const float shownSize = layout.size * length(Vec2(toPixels.y));
    const int renderedSize = std::min(roundToInt(shownSize), largestRendered);
    if (renderedSize < 1) return;

    // Only without rotation, skew, mirroring or uneven scaling can a glyph's texels be laid one to
    // one on the pixels.
    const bool isUpright = toPixels.x.y == 0 && toPixels.y.x == 0 && toPixels.x.x == toPixels.y.y && toPixels.x.x > 0;
    const bool isPixelExact = isUpright && shownSize <= largestRendered;
    // Small letters on whole pixels would look unevenly spaced.
    const float placesPerPixel = renderedSize < 32 ? 4 : 1;
    // Scales a glyph rendered at a whole or capped size back to the layout's: size 20 rendered at
    // 30 pixels gives 2/3 of a unit per texel.
    const float unitsPerTexel = layout.size / static_cast<float>(renderedSize);

    for (const auto& letter : layout.letters) {
        Placement space{.origin = {toPixels.point(letter.origin), 0}};
        int quarters = 0;
        if (isPixelExact) {
            // With four places, 10.3 becomes 10.25: the glyph is rendered one quarter to the right
            // and drawn at pixel 10. 10.9 rounds up to 11 with no quarters.
            const float x = std::round(space.origin.x * placesPerPixel) / placesPerPixel;
            quarters = truncateToInt((x - std::floor(x)) * 4);
            space.origin = {std::floor(x), std::round(space.origin.y), 0};
        } else {
            space.x = toPixels.x * unitsPerTexel;
            space.y = toPixels.y * unitsPerTexel;
        }
        // The reference is good only until the next call, so it is used up within this round.
        const Fonts::Glyph& glyph = fonts().glyph(letter.character, layout.weight, renderedSize, quarters);
        // A tagged letter keeps its colour but takes on the label's opacity, so it fades along
        // with the rest. In a silhouette all letters have the one colour.
        const Color ink = letter.color && !silhouette ? letter.color->withAlpha(letter.color->a * color.a) : color;
        list.addQuad(*glyph.texture, cornersOf(glyph.area, space), glyph.uv, ink);
    }
}

}  // namespace ember
