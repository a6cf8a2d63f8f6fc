#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace ember {

/// One event of the action log.
struct GameLogBase {
    /// The tick at which it happened.
    int C = 0;
    /// The event's name and, usually, a text such as the kind of tower.
    std::vector<std::string> S;
    std::vector<int> I;
    std::vector<Vec2> V;
    std::vector<float> F;

    /// One line of JSON, from which every number reads back exactly.
    std::string toLine() const;
    /// Throws when the line is not such a record.
    static GameLogBase fromLine(std::string_view line);

    bool operator==(const GameLogBase&) const = default;
};

/// The text that a log is stored as.
namespace GameLogText {

/// Ends every line with CR LF and leaves out the empty ones.
std::string join(std::span<const std::string> lines);
std::vector<std::string> split(std::string_view text);

}  // namespace GameLogText

}  // namespace ember
