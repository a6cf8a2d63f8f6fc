#pragma once

#include <string_view>

#include "engine/ui/label.h"

namespace ember {

/// Writes on a label that a button may lack.
inline void setText(const Ref<Label>& label, std::string_view text) {
    if (label) label->text = text;
}

}  // namespace ember
