#include "engine/base/log.h"

#include <fmt/chrono.h>

#include <array>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>

namespace ember {
namespace {

constexpr std::uintmax_t maxLogBytes = 1 << 20;

void writeToStandardError(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) std::cerr << "error: " << message << '\n';
}

/// Moves a full log aside, so that the two files together hold the most recent megabyte or two.
void makeRoom(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::file_size(path, error) > maxLogBytes && !error)
        std::filesystem::rename(path, path.string() + ".old", error);
}

}  // namespace

Log::Sink Log::toFile(const std::filesystem::path& path) {
    if (!std::ofstream(path, std::ios::app)) throw std::runtime_error("Cannot write to " + path.string());

    return [path](LogLevel level, std::string_view message) {
        constexpr std::array levelNames{"info", "warning", "error"};
        makeRoom(path);
        std::ofstream(path, std::ios::app) << fmt::format("{:%F %T} {}: {}\n", fmt::localtime(std::time(nullptr)),
                                                          levelNames[static_cast<std::size_t>(level)], message);
        writeToStandardError(level, message);
    };
}

void Log::write(LogLevel level, std::string_view message) {
    if (exists())
        current().sink_(level, message);
    else
        writeToStandardError(level, message);
}

}  // namespace ember
