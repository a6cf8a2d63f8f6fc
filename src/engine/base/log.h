#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/current.h"

namespace ember {

enum class LogLevel { Info, Warning, Error };

/// Receives what is logged while it lives. Without one, errors go to standard error and the rest nowhere.
class Log : public Current<Log> {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    /// Appends to a file of bounded size. Errors, and whatever a full disk refuses, also go to standard error. Throws
    /// when the file cannot be opened.
    static Sink toFile(const std::filesystem::path& path);

    static void write(LogLevel level, std::string_view message);

private:
    Sink sink_;
};

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace ember
