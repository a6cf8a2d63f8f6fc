#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// Whose speed a group's enemies take: their own, or one that the spawner works out from the kinds it sends.
enum class WaveGroupVelosity { normal, average, min, max };
constexpr auto memberNames(WaveGroupVelosity) {
    return std::array{"normal", "average", "min", "max"};
}

enum class WaveGroupPosition { line, cohort, rand };

/// What a level's wave document says, as plain data.
struct WaveDocument {
    struct Difficulty {
        float easy = 0;
        float medium = 0;
        float hard = 0;
        float nightmare = 0;
    };

    /// How a road's waves grow and quicken; see `WaveGenerator`.
    struct Road {
        std::string name;
        float count = 0;
        float countPower = 0;
        float intervalPower = 0;
        float startCount = 0;
        float startInterval = 0;
        float endInterval = 0;
    };

    /// See `EnemyGroup`.
    struct Group {
        std::string name;
        WaveGroupVelosity velosity{};
        std::optional<std::string> type;
        std::optional<std::string> position;
        std::optional<float> radius;
        float count = 0;
        float interval = 0;
        float money = 0;
        float health = 0;
        float armor = 0;
        float power = 0;
        std::optional<int> delay;
    };

    /// The groups that one wave sends down one road.
    struct Run {
        int wave = 0;
        std::string road;
        /// Whether the road was declared before this run; if not, nobody spawns it.
        bool isOnDeclaredRoad = false;
        std::vector<Group> groups;
    };

    std::optional<Difficulty> difficulty;
    std::vector<Road> roads;
    std::vector<Run> runs;
};

/// Reads a text that may have come from anywhere. An empty one gives an empty document; anything else that is no valid
/// wave document throws.
WaveDocument parseWaveDocument(std::string_view text);

}  // namespace ember
