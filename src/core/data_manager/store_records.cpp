/*
 * Keeps a record as two store entries, its text and a digest of that text, and compares them on
 * loading. Saving sets both before one flush; loading falls back to the caller's default when
 * there is no text. A mismatch goes to failIntegrity, which reports it, asks the program to quit
 * and throws. The names of level saves and logs are formed here too, and the player is told when
 * the store refuses to save.
 */
#include "core/data_manager.h"
#include "core/fatal_error.h"
#include "engine/base/log.h"
#include "engine/storage/store.h"
#include "services/analytics.h"
#include "services/settings.h"

namespace ember {
namespace {

std::string digestKeyOf(const std::string& key) {
    return key + EngineDefine::HASH_PREFIX;
}

}  // namespace

std::string DataManager::GenerateHashString(std::string_view text) {
    return settings().digest.digestOf(text);
}

bool DataManager::SaveStoreRecord(const std::string& key, std::string_view text) {
    // Text and digest must change together, because a new text beside an old digest would fail the
    // next load.
    store().setString(digestKeyOf(key), GenerateHashString(text));
    store().setString(key, text);
    return store().flush();
}

std::string DataManager::LoadStoreRecord(const std::string& key, std::string_view defaultText) {
    std::string text = store().getString(key);
    // A stored empty text counts as no record. If the key belongs to one of the two shipped
    // documents, the default must first match its expected digest, or checkShipped throws.
    if (text.empty()) {
        for (const TextAsset* shipped : {&xmlUserData, &xmlUserDataLevels})
            if (key == recordKeyOf(*shipped)) checkShipped(*shipped, defaultText, key);
        return std::string(defaultText);
    }

    const std::string digest = GenerateHashString(text);
    if (!store().has(digestKeyOf(key)))
        store().setString(digestKeyOf(key), digest);
    else if (store().getString(digestKeyOf(key)) != digest)
        failIntegrity(Source::StoredRecord, key);
    return text;
}

bool DataManager::CheckStoreRecord(std::string_view key) const {
    return !key.empty() && store().has(key);
}

// Makes the same comparison as LoadStoreRecord, but neither adds a missing digest nor throws on a
// mismatch.
bool DataManager::isSoundStoreRecord(const std::string& key) const {
    if (!CheckStoreRecord(key)) return false;
    return !store().has(digestKeyOf(key)) ||
           store().getString(digestKeyOf(key)) == GenerateHashString(store().getString(key));
}

void DataManager::DeleteStoreRecord(const std::string& key) {
    store().remove(key);
    store().remove(digestKeyOf(key));
    store().flush();
}

// Wave 7 becomes "Wave 007"; the width is a minimum, so wave 1000 keeps its four digits.
std::string DataManager::GetLevelSaveName(std::string_view levelName, int wave) const {
    return fmt::format("Save Game {} {} Wave {:03}.xml", levelName, UserData.SelectedDifficulty, wave);
}

std::string DataManager::GetLevelSaveName(std::string_view levelName) const {
    return fmt::format("Save Game {} {}.xml", levelName, UserData.SelectedDifficulty);
}

std::string DataManager::GetLevelLogName(std::string_view levelName, int wave) const {
    return fmt::format("Log {} {} Wave {:03}.txt", levelName, UserData.SelectedDifficulty, wave);
}

void DataManager::tellWhenNotSaving() {
    const std::string& refusal = store().refusal();
    // Resetting the flag once the refusal is gone lets a later refusal be told again.
    if (refusal.empty()) isToldNotSaving_ = false;
    if (refusal.empty() || isToldNotSaving_ || !isStarted() || hasFailed()) return;
    isToldNotSaving_ = true;
    logInfo("The player is told that their progress is not being saved");
    if (notSavingPresenter) notSavingPresenter(store().file(), refusal);
}

void DataManager::checkShipped(const TextAsset& document, std::string_view text,
                               const std::string& reportedName) const {
    const std::string* expected = findIn(expectedDigests, document.name());
    if (!expected || *expected != GenerateHashStringNoID(text)) failIntegrity(Source::ShippedDefault, reportedName);
}

void DataManager::failIntegrity(Source source, const std::string& name) {
    const bool isStored = source == Source::StoredRecord;
    analytics().customEvent("IntegrityFailure", {{isStored ? "StoredRecord" : "ShippedDefault", name}});

    const std::string error = "LoadStoreRecord hash wrong " + name;
    quitBecauseOf(name, fmt::format("{} was damaged or changed outside the game ({}).",
                                    isStored ? "This saved record" : "This file of the installation", error));
    // quitBecauseOf returns to this point, so the throw is what keeps the caller from going on
    // with the text.
    throw std::runtime_error(error);
}

}  // namespace ember
