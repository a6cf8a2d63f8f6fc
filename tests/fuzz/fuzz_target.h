#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// What each fuzz target defines: it is given any bytes, and must neither crash nor hang nor leak on any. Built with
/// the fuzzing engine it is a fuzzer; otherwise `replay_cases.cpp` runs it on files.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size);

namespace ember {

inline std::string_view asText(const std::uint8_t* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

/// Runs a step that may refuse the input by throwing, as the game's readers do with what they cannot read. Answers
/// whether it took the input.
template <class Step>
bool takesOrRefuses(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace ember
