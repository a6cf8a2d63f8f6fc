#include "engine/base/log.h"

#include <fmt/chrono.h>

#include <algorithm>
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

/// The length of the UTF-8 sequence that begins the text, or 0 when it begins with no valid one.
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // The range of the second byte keeps out overlong forms, surrogates and what lies beyond U+10FFFF.
    struct Form {
        unsigned char first, last, low, high;
        std::size_t length;
    };
    constexpr std::array forms{Form{0xC2, 0xDF, 0x80, 0xBF, 2}, Form{0xE0, 0xE0, 0xA0, 0xBF, 3},
                               Form{0xE1, 0xEC, 0x80, 0xBF, 3}, Form{0xED, 0xED, 0x80, 0x9F, 3},
                               Form{0xEE, 0xEF, 0x80, 0xBF, 3}, Form{0xF0, 0xF0, 0x90, 0xBF, 4},
                               Form{0xF1, 0xF3, 0x80, 0xBF, 4}, Form{0xF4, 0xF4, 0x80, 0x8F, 4}};
    for (const Form& form : forms) {
        if (lead < form.first || lead > form.last) continue;
        if (text.size() < form.length || byte(1) < form.low || byte(1) > form.high) return 0;
        for (std::size_t i = 2; i < form.length; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
        return form.length;
    }
    return 0;
}

/// Messages carry text from outside, such as file names and what a file held: bytes that are no UTF-8, and control
/// characters other than line breaks and tabs, are written as \xNN, so that the log stays readable text.
std::string escaped(std::string_view message) {
    std::string text;
    text.reserve(message.size());
    while (!message.empty()) {
        const std::size_t length = sequenceLength(message);
        const auto byte = static_cast<unsigned char>(message.front());
        if (length == 0 || (length == 1 && ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F)))
            text += fmt::format("\\x{:02X}", byte);
        else
            text.append(message.substr(0, length));
        message.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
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
    const std::string text = escaped(message);
    if (exists())
        current().sink_(level, text);
    else if (level == LogLevel::Error)
        std::cerr << lineOf(level, text);
}

}  // namespace ember
