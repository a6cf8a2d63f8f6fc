#include <algorithm>

#include "core/data_manager.h"
#include "engine/base/log.h"
#include "engine/format/parse.h"
#include "engine/storage/store.h"
#include "engine/text/culture.h"
#include "services/game_services.h"

namespace ember {
namespace {

using Status = DataManager::CLOUD_STATUS;

constexpr int markerPending = -1;
constexpr int markerDone = 1;

/// A record has its declaration first, so its root never stands at the very start.
bool looksLikeRecord(std::string_view text) {
    const auto occursAfterStart = [&](std::string_view tag) {
        return !text.starts_with(tag) && text.find(tag) != text.npos;
    };
    return occursAfterStart("<Dictionary>") && occursAfterStart("</Dictionary>");
}

bool isDifficulty(std::string_view name) {
    return std::ranges::count(DataManagerDefine::difficulties, name) > 0;
}

/// Refuses what the game never writes into the user data, which another copy of it may hold.
void checkWritten(const UserDataList& user, const LevelProgress& levels) {
    if (!isDifficulty(user.SelectedDifficulty))
        throw std::invalid_argument(
            fmt::format("the difficulty \"{}\" is none of the game's", user.SelectedDifficulty));
    if (!levels.contains(user.CurrentLevelName))
        throw std::invalid_argument(fmt::format("the level \"{}\" is none of the game's", user.CurrentLevelName));
}

/// Refuses what the game never writes into the progress: a level or a difficulty that it does not have, a state other
/// than open or closed, a result that is no number.
void checkWritten(const LevelProgress& progress, const LevelProgress& shipped) {
    for (const auto& [name, level] : progress) {
        const auto refuse = [&](std::string_view what) {
            throw std::invalid_argument(fmt::format("\"{}\" {}", name, what));
        };
        if (!shipped.contains(name)) refuse("is none of the game's levels");
        if (level.Status != DataManagerDefine::STR_OPEN && level.Status != DataManagerDefine::STR_CLOSE)
            refuse(fmt::format("is \"{}\", neither open nor closed", level.Status));
        for (const auto& [difficulty, result] : level.Dictionary_DifficultyData) {
            if (!isDifficulty(difficulty))
                refuse(fmt::format("has the difficulty \"{}\", none of the game's", difficulty));
            for (const auto& [field, value] : result.Dictionary_Data) {
                const bool isNumber = field == "time" ? parseFloat(value).has_value() : parseInt(value).has_value();
                if (!isNumber) refuse(fmt::format("has the {} \"{}\", which is no number", field, value));
            }
        }
    }
}

}  // namespace

/// One of the two records that have a copy in the cloud. It refers into the data manager, which outlives every answer.
struct DataManager::CloudDocument {
    const TextAsset& shippedDefault;
    Status& status;
    const char* marker;
    /// Makes a text the local record and saves it; false when the text cannot be read. A text that holds what the game
    /// never writes is an `std::invalid_argument` that says what, and changes nothing.
    std::function<bool(std::string_view)> adopt;

    std::string name() const { return recordKeyOf(shippedDefault); }

    void fail() const { status = Status::ERROR; }

    void succeed(Status reached) const {
        status = reached;
        store().setInt(marker, markerDone);
        store().flush();
    }

    /// Enters `process` and goes on with the opened document, or fails.
    void open(Status process, std::function<void(const GameServices::Document&)> then) const {
        if (!gameServices().isSignedIn()) return fail();
        status = process;
        gameServices().open(name(), [*this, then = std::move(then)](std::optional<GameServices::Document> opened) {
            if (opened)
                then(*opened);
            else
                fail();
        });
    }
};

DataManager::CloudDocument DataManager::userDataDocument() {
    return {xmlUserData, CloudStatus_UserData, EngineDefine::CLOUD_USERDATA_SUCCESS, [this](std::string_view text) {
                const UserDataList before = UserData;
                if (!LoadUserData(text)) return false;
                try {
                    checkWritten(UserData, Dictionary_LevelData);
                } catch (const std::invalid_argument&) {
                    UserData = before;
                    throw;
                }
                ModifyUserData = true;
                SaveUserData(false);
                applyDeviceOptions();
                return true;
            }};
}

DataManager::CloudDocument DataManager::levelsDocument() {
    return {xmlUserDataLevels, CloudStatus_UserDataLevels, EngineDefine::CLOUD_USERDATALEVELS_SUCCESS,
            [this](std::string_view text) {
                auto before = Dictionary_LevelData;
                if (!LoadUserDataLevels(text)) return false;
                try {
                    checkWritten(Dictionary_LevelData, deserialize<LevelProgress>(xmlUserDataLevels.text()));
                } catch (const std::invalid_argument&) {
                    Dictionary_LevelData = std::move(before);
                    throw;
                }
                ModifyUserDataLevels = true;
                if (!AddNewLevel(false)) SaveUserDataLevels(false);
                return true;
            }};
}

bool DataManager::isConnected() const {
    return gameServices().hasLocalPlayer() && gameServices().isSignedIn();
}

void DataManager::SignIn() {
    if (isConnected() || !gameServices().hasLocalPlayer()) return;

    setCloudStatuses(Status::CONNECT);
    gameServices().signIn([this](bool succeeded) {
        if (!succeeded) {
            setCloudStatuses(Status::ERROR);
            return logWarning("The player could not be signed in to the game services");
        }
        if (!store().has(EngineDefine::CLOUD_USERDATA_SUCCESS)) LoadUserDataFromCloud();
        if (!store().has(EngineDefine::CLOUD_USERDATALEVELS_SUCCESS)) LoadUserDataLevelsFromCloud();
    });
}

void DataManager::SignOut() {
    setCloudStatuses(Status::UNKNOWN);
    if (isConnected()) gameServices().signOut();
}

void DataManager::setCloudStatuses(CLOUD_STATUS cloudStatus) {
    CloudStatus_UserData = CloudStatus_UserDataLevels = cloudStatus;
}

void DataManager::LoadUserDataFromCloud() {
    readFromCloud(userDataDocument());
}

void DataManager::LoadUserDataLevelsFromCloud() {
    readFromCloud(levelsDocument());
}

void DataManager::SaveUserDataToCloud() {
    writeToCloud(userDataDocument());
}

void DataManager::SaveUserDataLevelsToCloud() {
    writeToCloud(levelsDocument());
}

void DataManager::readFromCloud(const CloudDocument& document) {
    const auto onRead = [document](std::optional<std::string> text) {
        if (!text || text->empty()) return document.fail();
        std::string why;
        try {
            if (looksLikeRecord(*text) && document.adopt(*text)) return document.succeed(Status::SUCCESS_READ);
        } catch (const std::invalid_argument& error) {
            why = fmt::format(": {}", error.what());
        }
        logWarning("The cloud copy of {} is malformed and was refused{}", document.name(), why);
        document.fail();
    };
    document.open(Status::PROCESS_READ, [onRead](const auto& opened) { gameServices().read(opened, onRead); });
}

void DataManager::writeToCloud(const CloudDocument& document) {
    store().setInt(document.marker, markerPending);
    store().flush();

    document.open(Status::PROCESS_SAVE, [this, document](const auto& opened) {
        // The time of day counts as the played time, so that of two copies the later one is kept.
        const DateTime now = DateTime::now();
        gameServices().commit(
            opened, {shortDate(now, CurrentCultureName), now.ticks, loadRecordOf(document.shippedDefault)},
            [document](bool succeeded) { succeeded ? document.succeed(Status::SUCCESS_SAVE) : document.fail(); });
    });
}

}  // namespace ember
