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

std::string lineOf(LogLevel level, std::string_view message) {
    constexpr std::array levelNames{"info", "warning", "error"};
    return fmt::format("{}: {}\n", levelNames[static_cast<std::size_t>(level)], message);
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
        makeRoom(path);
        std::ofstream file(path, std::ios::app);
        file << fmt::format("{:%F %T} {}", fmt::localtime(std::time(nullptr)), lineOf(level, message)) << std::flush;
        if (level == LogLevel::Error || !file) std::cerr << lineOf(level, message);
    };
}

void Log::write(LogLevel level, std::string_view message) {
    if (exists())
        current().sink_(level, message);
    else if (level == LogLevel::Error)
        std::cerr << lineOf(level, message);
}

}  // namespace ember
