#pragma once

#include <gmock/gmock.h>

namespace ember {

/// Matches a function that throws an exception whose message contains `text`.
inline auto throwsWith(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

}  // namespace ember
