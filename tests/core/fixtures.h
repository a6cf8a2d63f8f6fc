/*
 * Builds stored records as XML text and offers small helpers for comparing them and for making the
 * store fail. Entries from storedText, storedLevel or storedEntry are joined by the caller and
 * wrapped once by storedRecord. Nothing is escaped, so a test can plant broken markup, but must
 * write &amp; itself where it wants an ampersand.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/format/parse.h"
#include "support/test_game.h"
#include "support/throws.h"

// Records written by hand, in the form in which they are stored.

namespace ember {

inline std::string storedEntry(std::string_view key, std::string_view valueElement) {
    return fmt::format("<item><key><string>{}</string></key><value>{}</value></item>", key, valueElement);
}

inline std::string storedText(std::string_view key, std::string_view value) {
    return storedEntry(key, fmt::format("<string>{}</string>", value));
}

inline std::string storedRecord(std::string_view entries) {
    return fmt::format("<?xml version=\"1.0\" encoding=\"utf-16\"?><Dictionary>{}</Dictionary>", entries);
}

inline std::string storedLevel(std::string_view name, std::string_view status) {
    return storedEntry(name, fmt::format("<LevelData><Status>{}</Status></LevelData>", status));
}

// Trims each line before joining, so spaces at the ends of a line inside a value are lost too.
inline std::string withoutIndentation(const std::string& xml) {
    std::string joined;
    for (const std::string_view line : split(xml, '\n')) joined += trimmed(line);
    return joined;
}

/// Makes the store's file refuse every write, as a full disk does, or take them again.
inline void refuseWrites(const std::filesystem::path& file, bool isRefusing) {
    // A trigger is part of the database file, so one made through this second connection also
    // stops the game's own inserts, until a call with false drops it.
    sqlite3* rival = nullptr;
    sqlite3_open(file.c_str(), &rival);
    sqlite3_exec(rival,
                 isRefusing ? "CREATE TRIGGER full BEFORE INSERT ON entries BEGIN SELECT RAISE(FAIL, 'full'); END"
                            : "DROP TRIGGER full",
                 nullptr, nullptr, nullptr);
    sqlite3_close(rival);
}

template <class Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

}  // namespace ember
