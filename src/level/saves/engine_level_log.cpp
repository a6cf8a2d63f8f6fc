/*
 * Records what happens in a battle as lines of text, stores them per level and wave, and plays
 * them back tick by tick. The `ToGameLog` overloads pack their values into a `GameLogBase`, which
 * `record` stamps and appends to `GameLogList`. For a replay, `prepareReplay` fills that same list
 * from the store and groups its entries by tick in `Dictionary_GameLogGroupList`, from which
 * `replayTick` performs the current tick's group. `isActionReplay` joins the two halves: while it
 * is set, `record` drops what the replayed handlers log.
 */
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "level/engine_level.h"
#include "level/saves/replay.h"

namespace ember {
namespace {

// Copies every text into a string of its own, so the record does not depend on the views that the
// caller passed.
std::vector<std::string> textsOf(auto... texts) {
    return {std::string(texts)...};
}

}  // namespace

void EngineLevel::ToGameLog(std::string_view EventName, std::string_view EventStringValue) {
    record({.S = textsOf(EventName, EventStringValue)});
}

void EngineLevel::ToGameLog(std::string_view EventName, std::string_view EventStringValue, Vec2 EventVectorValue) {
    record({.S = textsOf(EventName, EventStringValue), .V = {EventVectorValue}});
}

void EngineLevel::ToGameLog(std::string_view EventName, std::string_view EventStringValue, int EventIntValue,
                            Vec2 EventVectorValue) {
    record({.S = textsOf(EventName, EventStringValue), .I = {EventIntValue}, .V = {EventVectorValue}});
}

void EngineLevel::ToGameLog(std::string_view EventName, std::string_view EventStringValue, int EventIntValue,
                            Vec2 EventVectorValue1, Vec2 EventVectorValue2) {
    record(
        {.S = textsOf(EventName, EventStringValue), .I = {EventIntValue}, .V = {EventVectorValue1, EventVectorValue2}});
}

void EngineLevel::ToGameLog(std::string_view EventName, std::string_view EventStringValue, float EventFloatValue,
                            Vec2 EventVectorValue) {
    record({.S = textsOf(EventName, EventStringValue), .V = {EventVectorValue}, .F = {EventFloatValue}});
}

void EngineLevel::ToGameLog(std::string_view EventName, std::string_view EventStringValue, int EventIntValue,
                            Vec2 EventVectorValue, std::vector<float> EventFloatValues) {
    record({.S = textsOf(EventName, EventStringValue),
            .I = {EventIntValue},
            .V = {EventVectorValue},
            .F = std::move(EventFloatValues)});
}

void EngineLevel::ToGameLog(std::string_view EventName, int EventIntValue) {
    record({.S = textsOf(EventName), .I = {EventIntValue}});
}

// Whatever tick the entry carries is overwritten here, so callers leave `C` alone.
void EngineLevel::record(GameLogBase entry) {
    if (!userData().GameLog || isActionReplay) return;
    entry.C = GamePlayCounter;
    GameLogList.push_back(entry.toLine());
}

void EngineLevel::SaveGameLog(const std::string& sLevelName, int waveNumber) {
    // The label counts as a second switch: with it missing or inactive nothing is stored, even
    // while events are being recorded.
    if (!userData().GameLog || !label_GameLog || !label_GameLog->object().isActive()) return;
    DataManager& data = *Managers::dataManager;
    const std::string key = data.GetLevelLogName(sLevelName, waveNumber);
    // The first log stored under a key stays; a later run of the same wave does not replace it.
    if (!data.CheckStoreRecord(key)) data.SaveStoreRecord(key, GameLogText::join(GameLogList));
}

void EngineLevel::LoadGameLog(const std::string& sLevelName, int waveNumber) {
    if (!userData().GameLog) return;
    DataManager& data = *Managers::dataManager;
    GameLogList = GameLogText::split(data.LoadStoreRecord(data.GetLevelLogName(sLevelName, waveNumber), ""));
}

// With `GameLog` off, `LoadGameLog` leaves the list as it was, and the lines already in it are
// grouped instead.
void EngineLevel::prepareReplay() {
    LoadGameLog(CurrentLevelName, Managers::dataManager->WaveNumberLoadLevel);
    for (const std::string& line : GameLogList) {
        try {
            const GameLogBase entry = GameLogBase::fromLine(line);
            // Checked here because `replay` indexes the record's lists without looking at their
            // sizes.
            checkReplayable(entry);
            // What was done before the first call is in the first wave's save already.
            if (entry.C == 0 && isLoadedBeforeFirstCall_) continue;
            Dictionary_GameLogGroupList[entry.C].push_back(entry);
        } catch (const std::exception& error) {
            logError("The replay skips the line {}: {}", line, error.what());
        }
    }
}

// The player acts between two fixed steps, after every hook and routine of the one before; so does the replay.
void EngineLevel::replayTick() {
    // Lets each tick through once: at tick 120 the first call stores 120 and goes on, and a second
    // finds 120 and returns. The tick is marked before the switches are read, so turning the
    // replay on later in that tick does not bring its actions back.
    if (std::exchange(replayedTick_, GamePlayCounter) == GamePlayCounter) return;
    if (!userData().GameLogReplay || !userData().GameReplay) return;
    const auto* records = findIn(Dictionary_GameLogGroupList, GamePlayCounter);
    if (!records) return;

    isActionReplay = true;
    // Each record is guarded by itself, so that one that fails neither stops the rest nor leaves
    // `isActionReplay` set, which would silence `record`.
    for (const GameLogBase& entry : *records) guarded([&] { replay(entry); });
    isActionReplay = false;
}

void EngineLevel::ButtonClick_GameLog() {
    if (userData().GameLogReplay) userData().GameLog = !userData().GameLog;
    showTesterSwitches();
}

void EngineLevel::ButtonClick_GameReplay() {
    if (userData().GameLogReplay) userData().GameReplay = !userData().GameReplay;
    showTesterSwitches();
}

// More than display: `SaveGameLog` asks whether the log's label is active.
void EngineLevel::showTesterSwitches() {
    if (label_GameLog) label_GameLog->object().setActive(userData().GameLog);
    if (label_GameReplay) label_GameReplay->object().setActive(userData().GameReplay);
}

}  // namespace ember
