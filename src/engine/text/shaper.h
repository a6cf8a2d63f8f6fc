#pragma once

#include <string>
#include <string_view>

namespace ember {

/// Prepares Arabic-script text for a label, which draws one glyph per character from left to right: letters become
/// their joined presentation forms, digits that do not follow Latin text become Arabic digits, vowel marks are dropped,
/// and each line is put in visual order. `<color=…>` tags still enclose the same words, and `{0}` stays whole.
std::string shapeRightToLeft(std::string_view text);

}  // namespace ember
