/*
 * Reads and writes whole files and breaks text into lines, words, numbers and choices. Failures
 * end in `reject`, which throws, so callers get no error value to check. `forEachLine` leans on
 * `split` to tell blank lines and on `within` to put the line number before whatever its callback
 * throws.
 */
#include "terrain/text_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace ember {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) reject("cannot read {}", path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeFile(const std::filesystem::path& path, std::string_view contents) {
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out a failed write, such as on a full disk, while it can still be
    // reported; the destructor would drop it silently.
    if (!(file << contents).flush()) reject("cannot write {}", path.string());
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the search gives `npos`, which `min` turns into the end of
        // the text. "a;;b" split at ";" gives "a" and "b".
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

void forEachLine(std::string_view text, const std::function<void(std::string_view)>& read) {
    // Blank and comment lines are counted as well, so the number matches the one in an editor.
    for (std::size_t start = 0, number = 1; start < text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        line = line.substr(0, line.find("//"));
        if (!split(line).empty()) within(fmt::format("line {}", number), [&] { read(line); });
        start = end + 1;
    }
}

float parseNumber(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // `from_chars` stops at the first character it cannot use, so "12x" is caught by `end`. It
    // also accepts "inf" and "nan", which `isfinite` turns away.
    if (error != std::errc() || end != word.end() || !std::isfinite(value)) reject("\"{}\" is not a number", word);
    return value;
}

int parseChoice(std::string_view word, std::initializer_list<std::string_view> choices) {
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) reject("\"{}\" is none of: {}", word, fmt::join(choices, ", "));
    return static_cast<int>(found - choices.begin());
}

}  // namespace ember
