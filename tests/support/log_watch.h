#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace ember {

/// Collects what is logged while it lives. Every test runs under one, and fails on errors that it has not taken.
class LogWatch : public Current<LogWatch> {
public:
    LogWatch();

    /// Whether errors containing `text` were logged. They count as expected from now on.
    bool takeErrors(std::string_view text);
    /// Whether anything containing `text` was logged, at any level.
    bool saw(std::string_view text) const;

    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> errors_;
    std::vector<std::string> lines_;
    Log log_;
};

inline LogWatch& logWatch() {
    return LogWatch::current();
}

}  // namespace ember
