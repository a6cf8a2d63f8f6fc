#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// Stops the bake. The message names the offending value; `within` adds where it stands.
template <class... Args>
[[noreturn]] void reject(fmt::format_string<Args...> message, Args&&... args) {
    throw std::runtime_error(fmt::format(message, std::forward<Args>(args)...));
}

/// Runs `work` and puts `place` (a file, a line) before the message of whatever it throws.
template <class Work>
auto within(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        reject("{}: {}", place, error.what());
    }
}

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view contents);

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r");

/// Hands `read` every line that holds more than a `//` comment, without the comment.
void forEachLine(std::string_view text, const std::function<void(std::string_view)>& read);

float parseNumber(std::string_view word);

/// The position of `word` among `choices`.
int parseChoice(std::string_view word, std::initializer_list<std::string_view> choices);

}  // namespace ember
