/*
 * Brings the data manager up in a fixed order: device settings, shipped tables, service tables,
 * the player's records, sign-in and adverts. `startingWith_` names what is being loaded, so that
 * an exception from a needed step ends the game with a message that says where it failed. Steps
 * the game can do without are wrapped, and only log a warning. At quitting, the records are saved
 * if startup was completed.
 */
#include "core/data_manager.h"
#include "core/fatal_error.h"
#include "core/service_keys.h"
#include "engine/device/screen.h"
#include "engine/device/system_info.h"
#include "engine/format/format.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "engine/text/culture.h"
#include "engine/text/text_layout.h"
#include "services/game_services.h"
#include "services/push.h"
#include "services/settings.h"

namespace ember {
namespace {

constexpr char cultureNameKey[] = "CurrentCultureName";

/// For the steps that the game can do without.
void tryTo(std::string_view step, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        logWarning("Could not {}: {}", step, error.what());
    }
}

}  // namespace

// The object is kept across scenes, so a later scene finds the first one by its tag instead of
// making a second.
DataManager& DataManager::findOrCreate(const Template& recipe) {
    const Object* existing = world().findByTag(objectTag);
    return (existing ? *existing : instantiate(recipe)).get<DataManager>();
}

void DataManager::onStart() {
    dataManager = this;
    tryTo("start the push service", [] { push().start(settings().pushApplicationId, HandleNotificationOpened); });
    try {
        Startup();
    } catch (const std::exception& error) {
        quitBecauseOf(startingWith_, error.what());
    }
}

void DataManager::Startup() {
    status = ManagerStatus::Initializing;
    loadCultureName();
    screen().neverSleeps = true;
    screen().landscapeOnly = true;
    gameTime().restingFrameRate = RESTING_FRAME_RATE;
    tryTo("set up adverts", [this] { AdsInit(); });
    tryTo("report the device", [this] { AnalyticsDeviceInfo(); });

    // Stands until `LoadLanguages` has picked a table and puts that table's name here.
    startingWith_ = "the language table";
    LoadLanguages();
    loadTable(xmlPrice, Dictionary_Price);
    loadTable(xml_TowerData, Dictionary_TowerData);
    loadTable(xml_UnitEnemyData, Dictionary_UnitEnemyData);
    loadTable(xml_StrikeData, Dictionary_StrikeData);
    startingWith_ = xmlUpgradeData.name();
    LoadUpgradeData();
    gameTime().scale = 1;

    buildServiceTables();
    gameServices().activate({.savedGames = true, .debugLog = false});
    // Must come before signing in, which may replace these records with their cloud copies;
    // loading afterwards would undo that. The options applied below also come from them.
    loadPlayerRecords();
    if (UserData.PlayGameService)
        tryTo("sign in", [this] { SignIn(); });
    else
        setCloudStatuses(CLOUD_STATUS::UNKNOWN);

    startingWith_ = EngineDefine::SHOW_ADS;
    LoadAdsData();
    // Writes back the windows that were just created and the limits that were just renewed.
    SaveAdsData();

    applyDeviceOptions();
    object().keepAcrossScenes();
    // Set last, because quitting saves only in this state; half-loaded records must not overwrite
    // the stored ones.
    status = ManagerStatus::Started;
}

void DataManager::onApplicationQuit() {
    // After a failure the records stay as they were found.
    if (!isStarted() || hasFailed()) return;
    SaveUserData(false);
    SaveAdsData();
}

void DataManager::onDestroy() {
    // The windows and the shown digits do not belong to this object alone, so they would outlast
    // it.
    Dictionary_ShowAds.clear();
    setShownDigits(U'0');
}

void DataManager::applyDeviceOptions() {
    SetSoundVolume(UserData.SoundVolume);
    SetMusicVolume(UserData.MusicVolume);
    gameTime().targetFrameRate = UserData.Enable60FPS ? 60 : 30;
}

// The stored name wins, so a later change of the device's language has no effect here.
void DataManager::loadCultureName() {
    if (store().has(cultureNameKey)) {
        CurrentCultureName = store().getString(cultureNameKey);
        return;
    }
    // "en" becomes "en-EN". A language without a code leaves the name as it was, and that is
    // stored.
    if (const auto code = languageCodeOf(systemInfo().language)) CurrentCultureName = *code + "-" + toUpperCase(*code);
    store().setString(cultureNameKey, CurrentCultureName);
}

void DataManager::loadTable(const TextAsset& document, ItemTable& table) {
    startingWith_ = document.name();
    // Checked before parsing, while `startingWith_` already names the document.
    checkShipped(document, document.text(), document.name());
    table = GetDoubleDictionaryFromXml(document.text());
}

// Ids come from the patterns in the settings: "lb_{key}" with the key "k1" gives "lb_k1".
void DataManager::buildServiceTables() {
    const auto addLeaderboard = [this](const std::string& key) {
        Dictionary_LeaderBoard[key] = replaceAll(settings().leaderboardIdPattern, "{key}", key);
    };
    const auto addAchievement = [this](const std::string& key) {
        const std::string id = replaceAll(settings().achievementIdPattern, "{key}", key);
        Dictionary_Achivements[key] = id;
        // Only a stored 1 counts as open.
        Dictionary_isAchivementsOpen[key] = store().getInt(EngineDefine::ACHIVEMENTS_PREFIX + id) == 1;
    };

    addLeaderboard(totalScoreKey);
    for (const int kills : killMilestones) addAchievement(killsKey(kills));
    for (const char* difficulty : DataManagerDefine::difficulties) {
        // Each pair of level and difficulty gets a leaderboard and an achievement under the same
        // key.
        for (const char* level : rankedLevels) {
            addLeaderboard(levelKey(level, difficulty));
            addAchievement(levelKey(level, difficulty));
        }
    }
}

void DataManager::loadPlayerRecords() {
    startingWith_ = recordKeyOf(xmlUserData);
    LoadUserData();
    startingWith_ = recordKeyOf(xmlUserDataLevels);
    LoadUserDataLevels();
    startingWith_ = recordKeyOf(xmlUserDataUpgradeStatus);
    LoadUserDataUpgradeStatus();
}

}  // namespace ember
