#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_manager_define.h"
#include "core/engine_define.h"
#include "core/game_manager.h"
#include "core/records/level_progress.h"
#include "core/records/show_ads_type.h"
#include "core/records/table_records.h"
#include "core/records/upgrade_records.h"
#include "core/records/user_data.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/storage/text_asset.h"

namespace ember {

class AudioSource;
class Image;
class Mixer;
struct Notification;

/// The shipped tables, the player's records and the way to the outside services. The first scene makes it; it starts
/// itself in its first frame and outlives every scene. Do not touch it until it is Started.
class DataManager : public Component, public IGameManager {
public:
    using TowerData = ember::TowerData;
    using UnitEnemyData = ember::UnitEnemyData;
    using StrikeData = ember::StrikeData;
    using LevelData = ember::LevelData;
    using DifficultyData = ember::DifficultyData;
    using UpgradeTower = ember::UpgradeTower;
    using UpgradeData = ember::UpgradeData;
    using UpgradeDataOperation = ember::UpgradeDataOperation;
    using ShowAdsType = ember::ShowAdsType;
    using UserDataList = ember::UserDataList;

    // Start-up.

    static constexpr char objectTag[] = "DataManager";

    /// The one there is, or else a new one that has yet to start.
    static DataManager& findOrCreate(const Template& recipe);
    /// Throws before its first frame.
    static DataManager& instance() { return *dataManager; }

    /// Loads everything within the call. It throws at the first document or record that cannot be used.
    void Startup() override;

    /// When start-up fails, tells the player why and ends the program.
    void onStart() override;
    void onFrame() override {
        measureFrameRate();
        tellWhenNotSaving();
    }
    void onApplicationQuit() override;
    void onDestroy() override;

    /// The screen has a notch.
    bool is_iPhoneX = false;
    /// The culture of the dates on saved waves and cloud documents.
    std::string CurrentCultureName = "en-US";

    // What one scene hands to the next.

    /// Where the advert scene goes on to.
    std::string LoadGameSceneName;
    /// The next level to start continues from this saved wave.
    bool isContinueLoadLevel = false;
    int WaveNumberLoadLevel = 0;

    // The battle's switches and counters.

    /// The frame rate of a menu or a halted battle once the player leaves it alone.
    static constexpr int RESTING_FRAME_RATE = 15;
    static inline bool REWRITE_AUTOSAVE_WAVE = true;
    static inline bool ULTRA_HD_EXPLOSION = false;
    /// Each makes a family reseed the generator from its own state before it draws.
    static inline bool IS_INIT_RANDOM_STRIKE = false;
    static inline bool IS_INIT_RANDOM_UNITENEMY = false;
    static inline bool IS_INIT_RANDOM_WEAPON = false;
    static inline bool IS_INIT_RANDOM_TOWER = false;
    /// Running numbers that make object names unique within a level.
    static inline int NumberOfUnitEnemy = 0;
    static inline int NumberOfTower = 0;
    static inline int NumberOfWeapon = 0;

    // The shipped tables.

    TextAsset xmlPrice, xml_TowerData, xml_UnitEnemyData, xml_StrikeData, xmlUpgradeData;
    /// What the build found each shipped document's digest to be, by the document's name.
    OrderedMap<std::string, std::string> expectedDigests;

    ItemTable Dictionary_Price, Dictionary_TowerData, Dictionary_UnitEnemyData, Dictionary_StrikeData;
    OrderedMap<std::string, UpgradeTower> Dictionary_UpgradeTower;

    /// Reads every "item" element; of a repeated field the first counts, and a repeated item is an error.
    static ItemTable GetDoubleDictionaryFromXml(std::string_view xmlText);
    /// "x;y". A text without both gives (0, 0).
    static Vec2 Vector2FromString(std::string_view sPosition);
    /// "x;y|x;y". A text without a vector gives none.
    static std::vector<Vec2> Vector2ArrayFromString(std::string_view sPosition);

    /// These add a level's own records to its map. The towers end quietly at the first item that has no price.
    void CopyDictionaryTowerData(OrderedMap<std::string, TowerData>& dict_TowerData) const;
    void CopyDictionaryUnitEnemyData(OrderedMap<std::string, UnitEnemyData>& dict_UnitEnemyData) const;
    void CopyDictionaryStrikeData(OrderedMap<std::string, StrikeData>& dict_StrikeData) const;

    void LoadUpgradeData();
    /// Adds the operations of a kind's upgrades, up to the first that is not bought. False for a kind that has none.
    bool GetUpgradeDataList(std::string_view towerName, UpgradeOperations& dictionary_UpgradeListValue) const;
    /// The characteristic after the operations gathered for it.
    static float SetUpgradeDataValue(std::string_view characteristicName,
                                     const UpgradeOperations& dictionary_UpgradeListValue, float characteristic);

    // Languages.

    /// Each is named after its language. The first stands in for one that is missing.
    std::vector<TextAsset> xmlLanguage;
    /// Refilled in place when the language changes. See also `localized`.
    OrderedMap<std::string, std::string> Dictionary_Languages;
    /// The language is written from right to left.
    bool isConvertLanguageText = false;

    void LoadLanguages();
    /// The text of a key in the chosen language, good until the language changes. Where the chosen table lacks it,
    /// the English text stands in, and where English lacks it too, the key itself, so that a screen keeps its controls;
    /// the log names once the table and each key that it lacks.
    const std::string& languageText(std::string_view key);
    static std::string ConvertLanguageText(std::string_view txtValue);
    static std::string ReverseString(std::string_view text);

    // Records: texts in the store, each with its digest beside it.

    static std::string GenerateHashString(std::string_view text);
    static std::string GenerateHashStringNoID(std::string_view text) { return GenerateHashString(text); }

    /// Flushes the store: the text and its digest reach the disk together, or else, and then it is false, wait there.
    bool SaveStoreRecord(const std::string& key, std::string_view text);
    /// A record that does not match its digest is reported, ends the program and throws.
    std::string LoadStoreRecord(const std::string& key, std::string_view defaultText);
    bool CheckStoreRecord(std::string_view key) const;
    /// Stored, and `LoadStoreRecord` will take it: it matches its digest, or has none yet.
    bool isSoundStoreRecord(const std::string& key) const;
    void DeleteStoreRecord(const std::string& key);

    /// Shows the player, over whatever scene there is, that their progress is not being saved, in which file, and why
    /// in the words of the file's library.
    std::function<void(const std::filesystem::path& file, const std::string& reason)> notSavingPresenter;

    /// The keys of a level's saves and logs at the selected difficulty.
    std::string GetLevelSaveName(std::string_view levelName, int wave) const;
    std::string GetLevelSaveName(std::string_view levelName) const;
    std::string GetLevelLogName(std::string_view levelName, int wave) const;

    // The player's records. A loader that takes no text deletes a stored record that it cannot read, and throws.

    /// The shipped defaults. Each one's name, with ".xml", is the key of its record.
    TextAsset xmlUserData, xmlUserDataLevels, xmlUserDataUpgradeStatus;

    UserDataList UserData;
    LevelProgress Dictionary_LevelData;
    UpgradeStatus Dictionary_UpgradeStatus;
    /// Whoever changes a record sets its flag. Saving writes only a flagged record, and leaves the flag on failure.
    bool ModifyUserData = false;
    bool ModifyUserDataLevels = false;

    void SaveUserData(bool isCloud);
    void LoadUserData();
    bool LoadUserData(std::string_view text);
    void DeleteUserData();

    void SaveUserDataLevels(bool isCloud);
    void LoadUserDataLevels();
    bool LoadUserDataLevels(std::string_view text);
    /// Appends and saves the shipped levels that the progress lacks, and tells whether there were any.
    bool AddNewLevel(bool isCloud);
    void DeleteUserDataLevels();

    void SaveUserDataUpgradeStatus();
    void LoadUserDataUpgradeStatus();

    int GetCoins() const;
    /// A negative amount spends. The caller checks the balance, sets the flag and saves.
    void AddCoins(int amount);
    /// The sum of every level's best award.
    int GetStars() const;
    /// Its place in the campaign, from 1; the number of levels for an unknown name.
    int GetLevelNumber(std::string_view levelName) const;

    // Game services. Without a signed-in player, or with an empty identifier, nothing is reported or shown.

    enum class CLOUD_STATUS { UNKNOWN, CONNECT, SUCCESS_READ, SUCCESS_SAVE, PROCESS_READ, PROCESS_SAVE, ERROR };
    CLOUD_STATUS CloudStatus_UserData = CLOUD_STATUS::UNKNOWN;
    CLOUD_STATUS CloudStatus_UserDataLevels = CLOUD_STATUS::UNKNOWN;

    /// The service's identifiers, by keys such as "All", "Level 01 easy" and "100_EnemiesDefeated".
    OrderedMap<std::string, std::string> Dictionary_LeaderBoard, Dictionary_Achivements;
    /// Which were unlocked when the program started.
    OrderedMap<std::string, bool> Dictionary_isAchivementsOpen;

    bool isConnected() const;
    /// Then reads each cloud document that this installation has never read or written.
    void SignIn();
    void SignOut();

    void LoadUserDataFromCloud();
    void LoadUserDataLevelsFromCloud();
    void SaveUserDataToCloud();
    void SaveUserDataLevelsToCloud();

    void DM_SubmitScore(const std::string& leaderboardId, int score);
    void DM_UnlockAchivements(const std::string& achievementId, float percent = 100);
    void DM_ShowLeaderboard(const std::string& leaderboardId);
    void DM_ShowLeaderboard();
    void DM_ShowAchievements();

    // Adverts.

    using RewardedVideoAdsCallBackDelegate = std::function<void(ADS_RESULT)>;

    /// The windows of the coins video, and of the advert before a level.
    int ad_interval_rewarded_seconds = 900;
    int ad_count_rewarded_shows = 2;
    int ad_interval_skipable_seconds = 900;
    int ad_count_skipable_shows = 1;
    /// No advert comes before a level.
    bool isRemoveAds = true;
    static inline AdvertWindows Dictionary_ShowAds;

    void AdsInit();
    void LoadAdsData();
    void SaveAdsData();
    /// Whether the window allows a show now and the placement is ready.
    bool isShowAdsVideo(std::string_view placement, std::string_view windowKey);
    /// Whether the window allows a show now.
    bool CheckTimeOutAdsVideo(std::string_view placement, std::string_view windowKey);
    /// Counts a show and starts it. `callback` hears of a finished or skipped one. In every other case `onFailure` is
    /// called instead, at once when the show does not even start. Either may be empty, and may outlive its scene.
    void ShowAdsVideo(const std::string& placement, std::string_view windowKey,
                      RewardedVideoAdsCallBackDelegate callback, std::function<void()> onFailure = {});

    // Push gifts and the device report.

    /// Grants the gifts of notifications, once each, and saves them together with their handled flags. Answers for each
    /// whether that has reached the disk; one that has not is to be offered again, and is then granted at most once.
    static std::vector<bool> HandleNotificationOpened(std::span<const Notification> notifications);
    /// Arriving grants nothing.
    static void HandleNotificationReceived(const Notification&) {}
    /// Grants and saves the coins of an item of the price table, and tells how many they were.
    int BuyCoinsSilent(std::string_view itemName);

    void AnalyticsDeviceInfo();

    // Fades and volumes.

    enum class Fade { In, Out };

    Mixer* AudioMixerMaster = nullptr;

    /// Fades a scene's black cover in real time: to 0 after a short hold, or to 1. Then it loads the scene, if one is
    /// named. Start it on a component of the scene that it fades.
    static Routine FadeTransitionScene(Ref<Image> image, float alpha, std::string levelName = {});
    /// Fades out the source on the object tagged "AudioSourceMusic".
    void FadeOutMusic();
    /// Takes about a second of game time; `timer` only sets how fine the steps are.
    static Routine FadeAudio(Ref<AudioSource> source, float timer, Fade fadeType);
    /// From 0 to 1. These set the mixer and leave the user data to the caller.
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);

    // Frame rate and time.

    /// The mean over the last half second of game time; 0 when that held a pause.
    int FPS = 0;
    int FPS_MIN = 0;
    int FPS_MAX = 0;

    /// Hours, minutes and seconds: "01:02:05".
    static std::string FormatTimeFromSeconds(float seconds);
    /// The game time since the program started, as minutes, seconds and tenths.
    static std::string GetTime();

    static inline bool LEVEL_BALANCING = false, ULTRA_HD_GAMESCENE = false;
    bool ModifyCoins = false;

private:
    struct CloudDocument;
    enum class Source { StoredRecord, ShippedDefault };

    void loadCultureName();
    void loadTable(const TextAsset& document, ItemTable& table);
    void buildServiceTables();
    void loadPlayerRecords();
    /// Sets the volumes and the frame rate that the user data asks for.
    void applyDeviceOptions();

    static std::string recordKeyOf(const TextAsset& shippedDefault) { return shippedDefault.name() + ".xml"; }
    void checkShipped(const TextAsset& document, std::string_view text, const std::string& reportedName) const;
    [[noreturn]] static void failIntegrity(Source source, const std::string& name);
    std::string loadRecordOf(const TextAsset& shippedDefault);
    /// Whether the store holds something other than a text under the record's key, which no reader can take.
    bool isOfWrongKind(const TextAsset& shippedDefault) const;
    [[noreturn]] void discardRecord(const TextAsset& shippedDefault, std::string_view whatFailed);

    CloudDocument userDataDocument();
    CloudDocument levelsDocument();
    void setCloudStatuses(CLOUD_STATUS cloudStatus);
    void readFromCloud(const CloudDocument& document);
    void writeToCloud(const CloudDocument& document);
    void confirmAchievement(const std::string& achievementId);

    /// Whether it had not been handled before.
    bool grantGifts(const Notification& notification);
    void grantGift(const std::string& key);
    /// The coins of a coin pack of the price table, or none when it has none.
    std::optional<int> coinsOf(std::string_view itemName) const;
    void measureFrameRate();
    /// Once each time the store begins to refuse what the game saves.
    void tellWhenNotSaving();

    static inline Ref<DataManager> dataManager;
    /// The document or record that start-up is at, to be named if it fails.
    std::string startingWith_;
    /// The table that `Dictionary_Languages` was read from, and the keys that neither it nor English holds, each shown
    /// as itself.
    TextAsset languageTable_;
    std::map<std::string, std::string, std::less<>> textsMissing_;

    static constexpr float updateInterval = 0.5f;
    float accum = 0;
    float frames = 0;
    float timeleft = updateInterval;
    bool isToldNotSaving_ = false;
};

/// The player's options and counters.
inline UserDataList& userData() {
    return DataManager::instance().UserData;
}

}  // namespace ember
