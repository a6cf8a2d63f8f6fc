#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "playtest/tower_figures.h"

namespace ember {

class Player;
class UnitEnemy;
struct Survey;

/// A column that may come down a road.
struct Threat {
    /// Its place in the survey.
    std::size_t road = 0;
    Column column;
    /// How much it weighs against the others.
    float weight = 1;
};

/// Remembers what has come down each road and heeds the arrows and the air-raid warnings, to guess what will come next.
class Lookout {
public:
    explicit Lookout(const Survey& survey);

    /// To be called every second or more often.
    void watch(const Player& player);
    std::vector<Threat> expectations() const;

private:
    struct Sighting {
        std::size_t road = 0;
        int wave = 0;
        float firstSeen = 0;
        Column column;
    };
    /// How sure it is that a road is in use.
    enum class Use { Unknown, Known, Imminent };

    void note(const UnitEnemy& enemy, float now);
    void heedArrows();
    /// The latest columns on roads of that type, as strong as they would be by now.
    std::vector<Column> recentColumns(PATH_TYPE type) const;
    /// The health of a whole column of late, on any road.
    float usualStrength() const;

    const Survey& survey_;
    std::vector<Use> uses_;
    std::vector<Sighting> sightings_;
    std::unordered_set<std::string> seenEnemies_;
    int wave_ = 1;
};

}  // namespace ember
