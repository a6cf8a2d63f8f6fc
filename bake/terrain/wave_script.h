#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "terrain/layout/level_plan.h"

namespace ember {

/// What the waves need to know of an enemy kind from the game's enemy table.
struct EnemyFacts {
    std::string pathType;
    float health = 0;
    float speed = 0;   ///< world units a second
    float length = 0;  ///< world units
};

using Roster = std::map<std::string, EnemyFacts>;

Roster parseRoster(const std::string& enemyTable);

/// A level's waves.txt, which counts in enemies and seconds, turned into the two documents that the game reads, which
/// count in factors. docs/adding-content.md describes the script.
class WaveScript {
public:
    /// Rejects whatever the game could not spawn.
    WaveScript(std::string_view text, std::span<const Road> roads, Roster roster);

    int waveCount() const { return static_cast<int>(waves_.size()); }
    std::string waveDocument() const;
    std::string coefficientDocument() const;

private:
    struct Factors {
        float health = 1;
        float armor = 1;
        float money = 1;

        void set(std::string_view name, float value);
    };

    struct Group {
        std::string kind;
        int count = 0;
        float interval = 0;  ///< seconds after each enemy or formation
        int delay = 0;
        std::string position;
        float radius = 0.8f;
        std::string speedRule = "normal";
        Factors factors;
    };

    /// What one road brings in one wave.
    struct Column {
        std::string road;
        std::string mode;
        std::vector<Group> groups;
    };

    void readLine(std::string_view line);
    void readWave(std::string_view text);
    Column readColumn(std::string_view text) const;
    Group readGroup(const std::vector<std::string>& words) const;
    const EnemyFacts& factsOf(const std::string& kind) const;
    std::string groupElement(const Group& group, const std::string& mode, int wave) const;

    std::map<std::string, RoadKind> roads_;
    Roster roster_;
    std::array<float, 4> difficulty_{0.4f, 0.65f, 1, 1.4f};
    Factors firstWave_;
    Factors lastWave_;
    std::map<std::string, Factors> kindFactors_;
    std::vector<std::vector<Column>> waves_;
};

}  // namespace ember
