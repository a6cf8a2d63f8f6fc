/*
 * Keeps a record of the columns seen on each road and turns it into weighted threats for the
 * coming wave. Each watch first lowers the state of the roads, then raises it again from arrows
 * and living enemies, and adds newly entered enemies to the sighting of their road and wave. The
 * expectations combine those sightings, scaled up for growth, with generic columns sized by the
 * usual strength, so there is something to prepare for before any enemy has been seen.
 */
#include "playtest/lookout.h"

#include <ranges>

#include "core/texts.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "level/enemies/unit_enemy.h"
#include "level/engine_level.h"
#include "level/paths/draw_cursor_path.h"
#include "playtest/player.h"
#include "playtest/survey.h"

namespace ember {
namespace {

// Limits both the columns recalled for one type of road and the sightings averaged for the usual
// strength.
constexpr std::size_t columnsRemembered = 6;
constexpr float growthPerWave = 1.12f;
constexpr float firstWaveStrength = 300;
/// Before this wave, armour is not to be feared until it has been seen.
constexpr int firstArmouredWave = 4;

/// What any road may bring, each with a health of 1 in all.
constexpr Column lightColumn{.count = 10, .health = 0.1f, .armor = 0, .speed = 3, .seconds = 10};
// Scaled by 240, as when the usual strength is 300, this becomes 2 enemies with a health of 120
// each.
constexpr Column armouredColumn{.count = 2, .health = 0.5f, .armor = 1.5f, .speed = 1.8f, .seconds = 4};

Column strengthened(Column column, float factor) {
    column.health *= factor;
    return column;
}

bool isRaidNear(const EngineLevel& level) {
    // The warning is read from the label's displayed text, so it must equal one of the localized
    // texts in full.
    const std::string& warning = level.label_Info_Air->text;
    return warning == localized("AIR_RAID_IN_NEXT_WAVE") || warning == localized("AIR_RAID_IN_1_WAVE");
}

}  // namespace

Lookout::Lookout(const Survey& survey) : survey_(survey), uses_(survey.roads.size(), Use::Unknown) {}

void Lookout::watch(const Player& player) {
    wave_ = player.level().CurrentWave;
    const bool isWarned = isRaidNear(player.level());
    // This must come before the arrows and enemies are looked at: a road stays imminent only while
    // one of them still points to it. A road never goes back to unknown, and a warning is enough
    // to make an air road known.
    for (std::size_t road = 0; road < uses_.size(); ++road)
        if (uses_[road] == Use::Imminent || (isWarned && survey_.roads[road].type == PATH_TYPE::AIR))
            uses_[road] = Use::Known;

    heedArrows();
    for (const UnitEnemy* enemy : player.enemies()) {
        uses_[survey_.indexOf(enemy->PathLevelName)] = Use::Imminent;
        // Those that appear further on have climbed out of a wreck.
        const bool isEntering = enemy->PositionPath < 0.1f;
        // The name goes into the set only on entry, and the insertion succeeds once, so repeated
        // calls do not count an enemy twice.
        if (isEntering && seenEnemies_.insert(enemy->UniqueName).second) note(*enemy, player.level().GamePlayTime);
    }
}

void Lookout::heedArrows() {
    for (const Object* arrow : world().findAllByTag("CursorPath")) {
        const Vec2 entrance(arrow->get<DrawCursorPath>().CoordinateFirst);
        // There is no early exit, so roads that share an entrance all become imminent.
        for (std::size_t road = 0; road < uses_.size(); ++road)
            if (distance(survey_.roads[road].points.front(), entrance) < 1) uses_[road] = Use::Imminent;
    }
}

void Lookout::note(const UnitEnemy& enemy, float now) {
    const std::size_t road = survey_.indexOf(enemy.PathLevelName);
    auto sighting =
        std::ranges::find_if(sightings_, [&](const Sighting& seen) { return seen.road == road && seen.wave == wave_; });
    // Inserting may move the vector's storage, so the iterator is taken anew from the result.
    if (sighting == sightings_.end()) sighting = sightings_.insert(sighting, {road, wave_, now});

    // Armour and speed count by the health that they protect.
    Column& column = sighting->column;
    // The old count is needed here, before it is raised below. If 2 enemies with a mean health of
    // 100 are joined by one of 200, the strength is 400, the newcomer has half the say in armour
    // and speed, and the mean becomes about 133.
    const float strength = column.count * column.health + enemy.HealthFull;
    column.armor = lerp(column.armor, enemy.ArmorCurrent, enemy.HealthFull / strength);
    column.speed = lerp(column.speed, enemy.MaxVelosity, enemy.HealthFull / strength);
    column.health = strength / ++column.count;
    // The time between the first and the latest entry, so 0 for a lone enemy.
    column.seconds = now - sighting->firstSeen;
}

std::vector<Column> Lookout::recentColumns(PATH_TYPE type) const {
    std::vector<Column> columns;
    // Going backwards makes the limit keep the newest. A column is scaled to the next wave: one
    // seen in wave 3 grows by 1.12 cubed, about 1.4, when the current wave is 5.
    for (const Sighting& seen : sightings_ | std::views::reverse)
        if (survey_.roads[seen.road].type == type && columns.size() < columnsRemembered)
            columns.push_back(strengthened(seen.column, std::pow(growthPerWave, wave_ + 1.0f - seen.wave)));
    return columns;
}

float Lookout::usualStrength() const {
    if (sightings_.empty()) return firstWaveStrength;
    const auto latest = std::span(sightings_).last(std::min(sightings_.size(), columnsRemembered));
    float sum = 0;
    for (const Sighting& seen : latest) sum += seen.column.count * seen.column.health;
    // A mean of 500 gives 560, but a mean of 200 gives 224 and is lifted to 300.
    return std::max(firstWaveStrength, growthPerWave * sum / static_cast<float>(latest.size()));
}

std::vector<Threat> Lookout::expectations() const {
    std::vector<Threat> threats;
    for (std::size_t road = 0; road < uses_.size(); ++road) {
        const PATH_TYPE type = survey_.roads[road].type;
        // Raids are announced well ahead.
        if (type == PATH_TYPE::AIR && uses_[road] == Use::Unknown) continue;

        std::vector<Column> columns = recentColumns(type);
        columns.push_back(strengthened(lightColumn, 0.7f * usualStrength()));
        if (wave_ >= firstArmouredWave && type != PATH_TYPE::AIR)
            columns.push_back(strengthened(armouredColumn, 0.8f * usualStrength()));

        // Indexed by the value of `Use`, so the order must match that enum.
        constexpr std::array weightByUse{0.3f, 1.0f, 2.0f};
        // Shared among the columns, so that a road with a longer record does not weigh more: 4
        // columns on an imminent road get 0.5 each.
        const float weight = weightByUse[static_cast<std::size_t>(uses_[road])] / static_cast<float>(columns.size());
        for (const Column& column : columns) threats.push_back({road, column, weight});
    }
    return threats;
}

}  // namespace ember
