/*
 * Keeps each logged message in one list and errors in a second one as well. Taking errors removes
 * them from the second alone, so `saw` still finds them.
 */
#include "support/log_watch.h"

#include <algorithm>

namespace ember {
namespace {

// Holds a view, so the text must outlive the predicate.
auto containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

LogWatch::LogWatch()
    : log_([this](LogLevel level, std::string_view message) {
          lines_.emplace_back(message);
          if (level == LogLevel::Error) errors_.emplace_back(message);
      }) {}

bool LogWatch::takeErrors(std::string_view text) {
    return std::erase_if(errors_, containing(text)) > 0;
}

bool LogWatch::saw(std::string_view text) const {
    return std::ranges::any_of(lines_, containing(text));
}

}  // namespace ember
