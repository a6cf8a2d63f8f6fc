/*
 * Builds spawners and enemy groups from the parsed wave document, and fills two lookup tables, one
 * of enemy coefficients and one of formation offsets. LoadWaveGenerators keeps a fixed order:
 * difficulty factors, a spawner for each road the level has, the groups of each run, and last the
 * Init of the spawners, which therefore finds the groups in place. A road that the level lacks is
 * logged and passed over without stopping the load.
 */
#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/format/parse.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "level/waves/enemy_group.h"
#include "level/waves/wave_document.h"
#include "level/waves/wave_generator.h"

namespace ember {
namespace {

void setDifficulty(DataLevel& level, const WaveDocument::Difficulty& factors) {
    level.Difficulty_Easy_Value = factors.easy;
    level.Difficulty_Medium_Value = factors.medium;
    level.Difficulty_Hard_Value = factors.hard;
    level.Difficulty_Nightmare_Value = factors.nightmare;
}

WaveGenerator& makeSpawner(const Template& recipe, const WaveDocument::Road& road) {
    auto& spawner = instantiate(recipe).get<WaveGenerator>();
    spawner.object().name = spawner.pathLevelName = road.name;
    spawner.DIFFICULTY_COUNT = road.count;
    spawner.DIFFICULTY_COUNT_POW = road.countPower;
    spawner.DIFFICULTY_INTERVAL_POW = road.intervalPower;
    spawner.START_COUNT = road.startCount;
    spawner.START_INTERVAL = road.startInterval;
    spawner.END_INTERVAL = road.endInterval;
    return spawner;
}

EnemyGroup& makeGroup(const Template& recipe, int wave, const WaveDocument::Group& data) {
    auto& group = instantiate(recipe).get<EnemyGroup>();
    group.object().name = fmt::format("Wave {} {}", wave, data.name);
    group.UnitName = data.name;
    group.GroupVelosity = data.velosity;
    group.GroupType = data.type;
    group.GroupPosition = data.position;
    // The template's own radius stands where the document gives none; the delay below is treated
    // the same way.
    group.GroupRadius = data.radius.value_or(group.GroupRadius);
    group.CountCoefficient = data.count;
    group.IntervalCoefficient = data.interval;
    group.MoneyCoefficient = data.money;
    group.HealthCoefficient = data.health;
    group.ArmorCoefficient = data.armor;
    group.PowerCoefficient = data.power;
    group.GroupDelay = data.delay.value_or(group.GroupDelay);
    group.Init();
    return group;
}

}  // namespace

// Adds only to records that exist, so the enemy table has to be filled first. A kind without a
// record is passed over, and so is a field whose text is not a plain decimal.
void EngineLevel::LoadEnemyCoefficient() {
    const auto table = DataManager::GetDoubleDictionaryFromXml(Managers::dataLevel->xml_Coefficient.text());
    for (const auto& [kind, fields] : table) {
        auto* record = findIn(Dictionary_UnitEnemyData, kind);
        if (!record) continue;
        // What the enemy table says stands.
        for (const auto& [name, text] : fields)
            if (const auto value = parsePlainDecimal(text)) record->Dictionary_Data.try_emplace(name, *value);
    }
}

// Replaces the whole table, so a second call leaves the same contents.
void EngineLevel::fillFormationTable() {
    Dictionary_TransformList = {
        {"2", {{-1, 1}, {1, -1}}},
        {"3", {{0, 1}, {1, -1}, {-1, -1}}},
        {"4", {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}},
        {"5", {{0, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 0}}},
        {"6", {{-1, 0}, {0, 0}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 1}, {0, 1}, {1, 1}}},
    };
}

void EngineLevel::LoadWaveGenerators(std::string_view xml_text) {
    const WaveDocument document = parseWaveDocument(xml_text);
    DataLevel& data = *Managers::dataLevel;
    if (document.difficulty) setDifficulty(data, *document.difficulty);

    for (const auto& road : document.roads) {
        // Only a road that the level has gets a spawner, so the later lookup by road name finds
        // nothing for the others.
        if (data.DictionaryPathLevel.contains(road.name))
            insertNew(_DictionaryWaveGeneratorList, road.name, makeSpawner(WaveGeneratorTemplate, road));
        else
            logError("The level has no road \"{}\": its waves are skipped", road.name);
    }

    for (const auto& run : document.runs) {
        WaveGenerator::Groups groups;
        for (const auto& group : run.groups) groups.emplace_back(makeGroup(EnemyGroupTemplate, run.wave, group));

        // Two cases end without a spawner. A road that the document never declared is reported
        // here; one that it declares but the level lacks was reported in the loop above, so the
        // lookup below passes it over quietly.
        if (!run.isOnDeclaredRoad)
            logWarning("Wave {} takes the undeclared road \"{}\": those groups are skipped", run.wave, run.road);
        else if (const auto* spawner = findIn(_DictionaryWaveGeneratorList, run.road))
            insertNew((*spawner)->Dictionary_EnemyGroup, run.wave, std::move(groups));
    }

    // Only after all runs are handed out, since a spawner's groups arrive wave by wave in the loop
    // above.
    for (const auto& [road, spawner] : _DictionaryWaveGeneratorList) spawner->Init();
}

}  // namespace ember
