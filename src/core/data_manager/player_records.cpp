/*
 * Keeps the player's records: user data, level progress and upgrade states. Each is read from the
 * store, with the shipped document as its default, and lives in memory as a dictionary or in
 * `UserData`. Changes to the first two set a flag, and a save writes only when the flag is set,
 * with a copy to the cloud on request. A record that cannot be read is copied aside and deleted,
 * and loading ends in an exception.
 */
#include <fmt/chrono.h>

#include <algorithm>
#include <optional>

#include "core/data_manager.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/format/parse.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/store.h"

namespace ember {
namespace {

// Only a malformed text gives an empty result; other exceptions pass through to the caller.
template <class Dictionary>
std::optional<Dictionary> tryToRead(std::string_view text, const TextAsset& shippedDefault) {
    try {
        return deserialize<Dictionary>(text);
    } catch (const std::invalid_argument& error) {
        logWarning("A text of {} cannot be read: {}", shippedDefault.name(), error.what());
        return std::nullopt;
    }
}

/// The flag stays set when the save fails, so that the next one tries again.
void saveIfModified(bool& isModified, const std::function<bool()>& save) {
    if (!isModified) return;
    try {
        isModified = !save();
    } catch (const std::exception& error) {
        logWarning("The player's progress was not saved: {}", error.what());
    }
}

// The best award over the difficulties, not their sum: 3 on one and 1 on another give 3.
int starsOf(const LevelData& level) {
    int stars = 0;
    for (const auto& [difficulty, result] : level.Dictionary_DifficultyData)
        stars = std::max(stars, toInt(lookUp(result.Dictionary_Data, "award")));
    return stars;
}

}  // namespace

void DataManager::SaveUserData(bool isCloud) {
    saveIfModified(ModifyUserData, [&] {
        // The local save comes first, because the upload reads the record back from the store.
        if (!SaveStoreRecord(recordKeyOf(xmlUserData), serialize(UserData.toEntries()))) return false;
        if (isCloud) SaveUserDataToCloud();
        return true;
    });
}

void DataManager::LoadUserData() {
    // The kind is tested before reading, since a number under this key is no record.
    // `discardRecord` always throws, so a normal return means that the data was loaded.
    if (isOfWrongKind(xmlUserData) || !LoadUserData(loadRecordOf(xmlUserData)))
        discardRecord(xmlUserData, "LoadUserData(LoadStoreRecord(xmlUserData))");
}

// An unreadable text leaves `UserData` as it was. Copies from the cloud come through here too.
bool DataManager::LoadUserData(std::string_view text) {
    const auto entries = tryToRead<TextDictionary>(text, xmlUserData);
    if (entries) UserData.apply(*entries);
    return entries.has_value();
}

void DataManager::DeleteUserData() {
    DeleteStoreRecord(recordKeyOf(xmlUserData));
}

void DataManager::SaveUserDataLevels(bool isCloud) {
    saveIfModified(ModifyUserDataLevels, [&] {
        if (!SaveStoreRecord(recordKeyOf(xmlUserDataLevels), serialize(Dictionary_LevelData))) return false;
        if (isCloud) SaveUserDataLevelsToCloud();
        return true;
    });
}

void DataManager::LoadUserDataLevels() {
    if (isOfWrongKind(xmlUserDataLevels) || !LoadUserDataLevels(loadRecordOf(xmlUserDataLevels)))
        discardRecord(xmlUserDataLevels, recordKeyOf(xmlUserDataLevels));
    // Reached only with readable progress, and adds the levels that the player's record does not
    // know yet.
    AddNewLevel(true);
}

bool DataManager::LoadUserDataLevels(std::string_view text) {
    auto progress = tryToRead<LevelProgress>(text, xmlUserDataLevels);
    if (progress) Dictionary_LevelData = std::move(*progress);
    return progress.has_value();
}

// Returns whether levels were added, in which case a save has been tried and the caller needs none
// of its own.
bool DataManager::AddNewLevel(bool isCloud) {
    const auto shipped = tryToRead<LevelProgress>(xmlUserDataLevels.text(), xmlUserDataLevels);
    const std::size_t known = Dictionary_LevelData.size();
    // `insert` leaves existing levels alone, so the player's results survive: 10 stored levels and
    // 12 shipped ones, the 10 among them, give 2 new ones.
    if (shipped) Dictionary_LevelData.insert(shipped->begin(), shipped->end());
    if (Dictionary_LevelData.size() == known) return false;

    ModifyUserDataLevels = true;
    SaveUserDataLevels(isCloud);
    return true;
}

void DataManager::DeleteUserDataLevels() {
    DeleteStoreRecord(recordKeyOf(xmlUserDataLevels));
}

// Unlike the other two records, this one is written at each call, without a flag or a cloud copy.
void DataManager::SaveUserDataUpgradeStatus() {
    SaveStoreRecord(recordKeyOf(xmlUserDataUpgradeStatus), serialize(Dictionary_UpgradeStatus));
}

void DataManager::LoadUserDataUpgradeStatus() {
    std::optional<UpgradeStatus> statuses;
    if (!isOfWrongKind(xmlUserDataUpgradeStatus))
        statuses = tryToRead<UpgradeStatus>(loadRecordOf(xmlUserDataUpgradeStatus), xmlUserDataUpgradeStatus);
    if (!statuses) discardRecord(xmlUserDataUpgradeStatus, recordKeyOf(xmlUserDataUpgradeStatus));
    // There is always a value here, as `discardRecord` throws when there is none.
    Dictionary_UpgradeStatus = std::move(*statuses);
}

std::string DataManager::loadRecordOf(const TextAsset& shippedDefault) {
    return LoadStoreRecord(recordKeyOf(shippedDefault), shippedDefault.text());
}

bool DataManager::isOfWrongKind(const TextAsset& shippedDefault) const {
    const std::string key = recordKeyOf(shippedDefault);
    return store().has(key) && !store().isText(key);
}

// Never returns. The copy must succeed before the record is deleted, or else the only text would
// be lost; if it fails, the exception leaves the record in place.
void DataManager::discardRecord(const TextAsset& shippedDefault, std::string_view whatFailed) {
    const std::string key = recordKeyOf(shippedDefault);
    std::string error = fmt::format("Deserialize({}) error", whatFailed);
    if (isOfWrongKind(shippedDefault)) error += ": it holds a number, not a text";
    if (const std::string text = store().asText(key); !text.empty()) {
        // What the player had stays within reach, for them or for us to mend.
        const auto copy =
            folders().profile / "damaged" /
            fmt::format("{:%Y-%m-%d %H-%M-%S} {}",
                        fmt::localtime(std::chrono::system_clock::to_time_t(gameTime().wallClock())), key);
        try {
            makeFolder(copy.parent_path());
            writeFile(copy, text);
        } catch (const std::exception& failure) {
            throw std::runtime_error(
                fmt::format("{}. It could not be copied aside, so it stays in the store: {}", error, failure.what()));
        }
        error += fmt::format(". Its text is kept in {}", copy.string());
    }
    // With the record gone, the next load starts from the shipped default.
    DeleteStoreRecord(key);
    throw std::runtime_error(error);
}

// The balance is the sum of three parts, added in 64 bits so that the sum cannot wrap around: 100,
// 20 and 5 give 125.
int DataManager::GetCoins() const {
    return saturatingAdd(std::int64_t{UserData.xc} + UserData.yc, UserData.zc);
}

// Only `xc` takes up the change: with parts 100, 20 and 5, adding 50 makes the balance 175 and
// `xc` 150. The caller must set `ModifyUserData`, or the change is not saved.
void DataManager::AddCoins(int amount) {
    const int balance = saturatingAdd(GetCoins(), amount);
    UserData.xc = saturatingAdd(balance, -(std::int64_t{UserData.yc} + UserData.zc));
    // Where the other two parts leave the first no room, the whole balance moves into it.
    if (GetCoins() != balance) {
        // With `yc` at -10, `zc` at 0 and a balance of 2147483647, `xc` is capped at that maximum
        // and the sum falls 10 short.
        UserData.xc = balance;
        UserData.yc = UserData.zc = 0;
    }
}

int DataManager::GetStars() const {
    int stars = 0;
    for (const auto& [name, level] : Dictionary_LevelData) stars = saturatingAdd(stars, starsOf(level));
    return stars;
}

// Counts from 1 in the dictionary's order. An unknown name gives the number of levels: of 12, the
// third gives 3 and an unknown one 12.
int DataManager::GetLevelNumber(std::string_view levelName) const {
    const auto level = Dictionary_LevelData.find(levelName);
    const bool isKnown = level != Dictionary_LevelData.end();
    return static_cast<int>(level - Dictionary_LevelData.begin()) + (isKnown ? 1 : 0);
}

}  // namespace ember
