#pragma once

#include <optional>
#include <string>

#include "core/records/table_records.h"
#include "engine/scene/component.h"
#include "level/waves/wave_document.h"

namespace ember {

/// Enemies of one kind that a wave sends down one road.
class EnemyGroup : public Component {
public:
    std::string UnitName;
    /// The level's record of that kind; null when it has none.
    const UnitEnemyData* unitEnemyData = nullptr;
    /// The spawning mode: a text that contains "parallel" or "rand", or any other for a line.
    std::optional<std::string> GroupType;
    /// A formation's key, "rand", or any other text to keep the enemies apart on their lanes.
    std::optional<std::string> GroupPosition;
    WaveGroupVelosity GroupVelosity = WaveGroupVelosity::normal;
    /// Scales the offsets of the placement.
    float GroupRadius = 1;
    float CountCoefficient = 1;
    float IntervalCoefficient = 1;
    /// Seconds.
    int GroupDelay = 0;
    float MoneyCoefficient = 1;
    float HealthCoefficient = 1;
    float ArmorCoefficient = 1;

    /// Looks the kind up; an unknown one is logged.
    void Init();

    // Read by nothing.
    bool Finish = false;
    float PowerCoefficient = 1;
};

}  // namespace ember
