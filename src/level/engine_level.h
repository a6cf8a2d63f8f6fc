#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_define.h"
#include "core/game_manager.h"
#include "core/records/table_records.h"
#include "engine/base/ordered_map.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "level/effects/explosion_record.h"
#include "level/pool.h"
#include "level/saves/game_log.h"

namespace ember {

class Animator;
class Button;
class ButtonClickParam;
class Camera;
class CameraEffectSnake;
class Download;
class ExplosionPool;
class Image;
class Label;
class PathLevel;
class RectTransform;
class Shell;
class Slider;
class SoundExplosion;
class TextAsset;
class Toggle;
class UnitEnemy;
class WaveGenerator;
struct DifficultyData;
struct SavedWave;

/// The parts of the battle screen that slide in and out.
enum class Panel { TowerBar, StrikeBar, BottomBar, TopBar, OptionsBar, TowerInfo, Shop };

/// The hub of a level, reached as `Managers::engineLevel`. It sets the level up, paces its waves, keeps its money,
/// lives and score, runs the battle screen and owns the enemies. Templates, sprites and widgets are bound by the level
/// scene.
class EngineLevel : public Component, public IGameManager {
public:
    using Templates = std::vector<Template>;

    // Set-up and clocks.

    std::string CurrentLevelName = "Level 01";
    std::string SelectedDifficulty = "medium";
    float CurrentlevelDifficultyValue = 1;
    const OrderedMap<std::string, std::string>* Dictionary_Lang = nullptr;
    Ref<Camera> CameraMain;
    /// Chooses the level's opening view and where the bars that may move stand, once the records tell which strikes
    /// the level offers; given by the scene.
    std::function<void()> arrangeOpening;
    /// May be missing.
    Ref<CameraEffectSnake> cameraEffectSnake;
    Vec2 shadowVector{0};

    bool isLoadingGame = false;
    /// Until the first wave is called the tick stands still, towers hold their fire and strikes do not charge.
    bool isFirstWave = false;
    bool isPause = false;
    bool isOptions = false;
    bool isGameOver = false;
    bool isLevelEnd = false;
    /// A strike is being aimed.
    bool isAirStrikeInit = false;

    /// The fixed steps played since the first wave was called, and their length in seconds.
    int GamePlayCounter = 0;
    float GamePlayTime = 0;
    /// Game time of the scene at set-up, and the game time that a loaded wave brought with it.
    float ElapsedTimeLevel = 0;
    float ElapsedTimeLevelLoaded = 0;
    /// Real time at set-up.
    float LevelStartTime = 0;

    void Startup() override;

    Vec2 GetMapSize() const;
    int GetTowerMountNumber() const;
    int GetGamePlayCounter() const { return GamePlayCounter; }
    float GetGamePlayTime() const { return GamePlayTime; }
    /// Game seconds since set-up, the wait for the first wave and a loaded wave's past included.
    float GetElapsedGameTime() const;
    /// Whole real seconds since set-up, as analytics events report them.
    float playDuration() const;
    /// The level's place in the campaign, from 1.
    int levelNumber() const;

    void onCreate() override;
    void onFixedStep() override;
    void onFrame() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    // Money, lives and score.

    /// Everything ever earned, the start cash included.
    int MoneyTotal = 0;
    int HealthSpent = 0;
    int scores = 0;

    int GetMoney() const { return Money; }
    void SetMoney(int x);
    /// A negative amount spends.
    void AddMoney(int x);
    int GetHealth() const { return Health; }
    void SetHealth(int x);
    void AddHealth(int x);
    /// An enemy got through. Taking the last life loses the level.
    void SubHealth(int HealthDamage);
    void AddScore(int a);

    // The pace of the waves.

    static constexpr int SecondsRemainingToStartWaveDefault = 5;

    int CurrentWave = 1;
    int NextWave = 1;
    int AllWaves = 0;
    int secondsRemainingToStartWave = SecondsRemainingToStartWaveDefault;
    /// The player has called for the next wave.
    bool isStartNextWave = false;
    /// Spawners that still have enemies to send.
    int countOfRunningWaves = 0;

    void StartWaveBegin() { ++countOfRunningWaves; }
    void StartWaveEnd() { --countOfRunningWaves; }
    void ButtonClick_WAVE();
    /// Whether any enemy of that wave takes a road of that kind.
    bool waveUses(int wave, PATH_TYPE pathType) const;

    // Wave documents.

    Template WaveGeneratorTemplate, EnemyGroupTemplate;
    OrderedMap<std::string, UnitEnemyData> Dictionary_UnitEnemyData;
    /// Formations by name, in multiples of a group's radius.
    OrderedMap<std::string, std::vector<Vec2>> Dictionary_TransformList;
    /// The spawner of each road.
    OrderedMap<std::string, Ref<WaveGenerator>> _DictionaryWaveGeneratorList;

    void LoadEnemyCoefficient();
    /// Throws, having changed nothing, when the text is not a valid wave document.
    void LoadWaveGenerators(std::string_view xml_text);

    // Road markers and the arrows that point to where a wave will enter.

    Template SpritePathGroundTemplate, SpritePathAirTemplate, SpritePathSeaTemplate, DrawCursorPathTemplate;
    Ref<Object> TransformCursorPathParent;
    std::vector<Ref<Object>> PathListGround, PathListAir, PathListSea;

    Routine InitDrawPathUnitEnemy();
    void ShowPathUnitEnemy(bool isShow);
    void ClearPathUnitEnemy();
    static bool isFoundCollisionPath(const std::vector<Ref<Object>>& vl, Vec2 targetPoint, float deltaPos);
    void DrawCursor(const PathLevel* pathLevel);

    // Enemies.

    std::vector<Sprite> SpriteGameSceneList;
    OrderedMap<std::string, Sprite> Dictionary_SpriteGameSceneList;
    Template UnitEnemyGroundTemplate, UnitEnemyGroundTrackedVehiclesTemplate, UnitEnemyGroundMechVehiclesTemplate,
        UnitEnemyAirTemplate, UnitEnemySeaTemplate;
    Pool<UnitEnemy> UnitEnemyGroundPool, UnitEnemyGroundTrackedVehiclesPool, UnitEnemyGroundMechVehiclesPool,
        UnitEnemyAirPool, UnitEnemySeaPool;
    /// The living enemies, oldest first.
    std::vector<UnitEnemy*> TargetListGround, TargetListAir, TargetListSea;
    bool LockAdd_TargetListGround = false, LockAdd_TargetListAir = false, LockAdd_TargetListSea = false;
    bool LockRemove_TargetListGround = false, LockRemove_TargetListAir = false, LockRemove_TargetListSea = false;
    int LifeUnitEnemyCount = 0;
    int CreatedUnitEnemyCount = 0;
    int DestroyUnitEnemyCount = 0;
    /// Bosses created and not killed; after the last wave, those that got through.
    int CountBoss = 0;

    std::vector<UnitEnemy*>& targetList(PATH_TYPE pathType) {
        return pathType == PATH_TYPE::AIR   ? TargetListAir
               : pathType == PATH_TYPE::SEA ? TargetListSea
                                            : TargetListGround;
    }
    bool isTargetListBusy(PATH_TYPE pathType);
    /// Null, and logged, when there is no such lane. Throws when the record lacks a value or a picture.
    UnitEnemy* CreateUnitEnemy(Vec2 startPosition, const UnitEnemyData& unitEnemyData, const std::string& pathLevelName,
                               int pathNumber, float DistanceTraveled, int currentEnemyCount, int allEnemyCount,
                               int seedInit);
    void CreateUnitEnemyFromUnitEnemy(std::string_view unitName, UnitEnemy& fromUnitEnemy);
    UnitEnemy& InstantiateUnitEnemy(const Template& recipe, Vec2 position, Pool<UnitEnemy>& pool);
    void AddTarget(UnitEnemy& enemyItem);
    bool RemoveTarget(UnitEnemy& enemyItem);
    /// The enemy was killed (true) or got through (false).
    void EnemyRemove(UnitEnemy& unitEnemy, bool isDestroyUnitEnemy);
    void returnToPool(UnitEnemy& enemy);

    // Shells, and the orders in which enemies and trails are drawn.

    Pool<Shell> WeaponMisslePool, WeaponTornadoPool, WeaponMortalPool;
    int LifeWeaponMissleCount = 0;
    int LifeWeaponTornadoCount = 0;

    int GetOrderSortingLayerUnitEnemy() { return OrderSortingLayerSpriteUnitEnemy++; }
    int GetOrderSortingLayerParticleFlame() { return OrderSortingLayerParticleFlame++; }
    int GetOrderSortingLayerParticleSmoke() { return OrderSortingLayerParticleSmoke++; }

    // Explosions.

    Templates ExplosionUnitEnemyHumanBlood_Template, ExplosionUnitEnemyHuman_Template, ExplosionBlackHole_Template,
        ExplosionBlackHoleSpawn_Template, ExplosionUnitEnemyMedium_Template, ExplosionUnitEnemyHeavy_Template,
        ExplosionMissle_Template, ExplosionMortal_Template, ExplosionBomber_Template, ExplosionLightning_Template,
        ExplosionEMP_Template, ExplosionNuclear_Template;
    Templates ExplosionUnitEnemyMedium_Template_UltraHD, ExplosionUnitEnemyHeavy_Template_UltraHD,
        ExplosionMissle_Template_UltraHD, ExplosionMortal_Template_UltraHD, ExplosionBomber_Template_UltraHD,
        ExplosionLightning_Template_UltraHD, ExplosionNuclear_Template_UltraHD;
    Templates BlackCraterTemplateList, BloodCraterTemplateList;
    Pool<ExplosionPool> ExplosionBlackPool, ExplosionBloodPool, ExplosionMediumPool, ExplosionHeavyPool,
        ExplosionMisslePool, ExplosionMortalPool;
    ExplosionRecords ExplosionDataPool, ExplosionHumanDataPool;
    Ref<SoundExplosion> soundExplosion;
    /// The sounds playing now for each kind of unit, and how many may.
    OrderedMap<UNIT_TYPE, int> Dictionary_SoundExplosionCount, Dictionary_SoundExplosionCountMax;

    void ExplodeObject(UNIT_TYPE unitType, WEAPON_TYPE weaponType, Vec2 startPoint);
    void ExplodeObject(WEAPON_TYPE weaponType, Vec2 startPoint);
    void returnToPool(ExplosionPool& explosion);
    /// These give null when there is nothing to show.
    const Template* GetExplosionTemplate(WEAPON_TYPE weaponType, bool isHellFire) const;
    const Template* GetBlackHoleSpawnTemplate() const;

    // Labels.

    Ref<Label> label_Health, label_Money, label_Wave, label_Info_Wave, label_Info_Air, label_Time;
    /// A third line, for the hint of `ShowBuildHint`.
    Ref<Label> label_Info_Hint;
    Ref<Label> label_FPS, label_FPS_MIN, label_FPS_MAX, label_FPS_AVG;
    Ref<Label> label_RestartLevel, label_ResumeGame, label_Music, label_Sound, label_Screenshot, label_ExitGame,
        label_LoadGame, label_ButtonShop, label_ButtonWeapon, label_ShowPath, label_HideMenu;
    std::vector<int> FPS_AVG;

    void InitLang();
    void UpdateUI_Health();
    void UpdateUI_Money();
    void UpdateUI_Wave();
    void SetLabelInfo_Wave(std::string_view str);
    /// The text goes after `sec` seconds of game time, or never when that is 0.
    void SetLabelInfo_Air(std::string_view str, float sec);
    /// Tells once more how to build and call the wave, as the first battle does before its first wave: a press on a
    /// tower button that ended without a drag asks for it. The hint stays `BuildHintSeconds` of game time, in its own
    /// line unless the wave's line already says it. Each call counts in `buildHintsShown`, which the screen marks.
    void ShowBuildHint();
    static constexpr float BuildHintSeconds = 5;
    int buildHintsShown = 0;

    // Pause, options and speed. Each button exists twice: on the usual bars and on the options bar.

    Ref<Button> buttonWave, buttonWave2, buttonSpeed, buttonSpeed2, buttonPause, buttonPause2, buttonOptions,
        buttonOptions2;
    Ref<Button> Button_ResumeGame;
    Sprite BUTTON_SPRITE_WAVE_OFF, BUTTON_SPRITE_WAVE_ON, BUTTON_SPRITE_PAUSE_ON, BUTTON_SPRITE_PAUSE_OFF,
        BUTTON_SPRITE_SPEED_ON, BUTTON_SPRITE_SPEED_OFF, BUTTON_SPRITE_OPTIONS_ON, BUTTON_SPRITE_OPTIONS_OFF;
    Ref<Slider> SliderSpeed;
    Ref<Toggle> ShowPathToggle;
    GAME_SPEED_STATUS GameSpeedStatus = GAME_SPEED_STATUS::GAME_SPEED_STOP;

    /// The wave button flickers until the first wave is called, except while time stands still.
    bool isButtonWaveFlicker = false;
    bool save_isButtonWaveFlicker = false;
    float ButtonWaveAnimationTime = 0.5f;
    float ButtonWaveAnimationTimeLeft = 0.5f;
    float ButtonWaveAnimationFrameIndex = 0;

    void ButtonClick_PAUSE();
    void ButtonClick_OPTIONS();
    void ButtonClick_RESUME() { ButtonClick_OPTIONS(); }
    /// The back key, or a press beside the open panel.
    void ButtonClick_RESUME_BG();
    void ButtonClick_SPEED();
    void ButtonClick_ShowPathToggle();
    void AppPause();
    /// Takes the fast speed from its slider.
    void GameSpeed();
    void UpdateGameSpeed();
    void NormalGameTime();
    void StopGameTime();
    void StartGameTime();
    void UpdateUI_ButtonSpeed();
    void SetButtonWave(bool isActive);
    void SetButtonResumeGame(bool isActive);

    // Panels.

    Ref<Animator> CanvasAC;
    Ref<RectTransform> CanvasRect;
    Ref<Object> Panel_Down_Towers, Panel_Strike, Panel_Down, Panel_Up, Panel_Down_Options, Panel_Right, Panel_Shop;
    Ref<Object> Panel_Setting, Panel_FPS, BlackBG, LineBlackLeft, LineBlackRight;
    /// Covers the screen while scenes change.
    Ref<Image> ImageBlackBackground;
    /// The three ways of hiding the bars; one is on at a time.
    std::array<Ref<Toggle>, 3> PanelOptionsToggle;
    /// The player's choice that the bars are shown.
    bool isPanelShow = true;

    /// The bool of `CanvasAC` that slides a panel.
    static std::string_view slideOf(Panel panel);
    Object& objectOf(Panel panel) const;
    /// Slides the panel or, when the player has turned animation off, activates it.
    void setPanel(Panel panel, bool on);
    bool isPanelOn(Panel panel) const;
    void ShowPanels(bool bShow);
    /// Clears the view while a tower is dragged or a strike is aimed, and restores it.
    void PanelWeaponHide(bool isHide);
    void PanelWeaponShowHide();
    void ShowPanelSetting() { setPanelSetting(true); }
    void HidePanelSetting() { setPanelSetting(false); }
    void ButtonClick_PanelOptionsToggle();

    // The end of the level.

    /// Completes the score of a won level, records it and opens the next level.
    void LevelEnd();
    /// What this run earns if it is won, from 1 to 3.
    int stars() const;
    void ButtonClick_ExitGame();
    void ButtonClick_ExitGame_UI();
    void ButtonClick_RestartLevel();

    // A level that cannot be played.

    /// Over everything else: tells that one of the level's own documents cannot be read, and which.
    Ref<Object> Panel_Unreadable;
    Ref<Label> label_Unreadable;
    /// How long the notice stays, in real seconds, before the level goes back to the map by itself.
    static constexpr float UnreadableNoticeSeconds = 20;
    /// Back to the level map from the notice.
    void ButtonClick_LeaveUnreadable();

    // Saved waves.

    Template ButtonClickGameWaveTemplate;
    Ref<Object> PanelGameLoadWave, ContentGameLoadWave;
    Ref<Button> Button_LoadGame;
    std::vector<Ref<ButtonClickParam>> ButtonClickGameLoadWaveList;

    /// Saves the coming wave when asked to, and stores the log of the one before.
    void AutoSave(bool AutoGameSave);
    void SaveGame(const std::string& LevelName, int waveNumber);
    /// Where the shared random generator stands for the battle to go on from; for a level loaded from a save, what the
    /// save held until play resumes.
    std::uint64_t randomStateToGoOn() const;
    /// Restores a saved wave during set-up. False, with the level untouched, when there is no sound one.
    bool LoadGame(const std::string& LevelName, int waveNumber);

    void ButtonGameLoadWaveInit();
    void UpdateUIButtonGameLoad();
    void ButtonClick_GameLoad();
    void ButtonClick_GameLoad_Back();
    void ButtonClick_GameLoadWave(int waveNumber);
    void ButtonClick_GameDeleteWave(int waveNumber);
    /// Copies the saved waves and logs that ship with the level into the store, and takes them out again.
    void ButtonClick_RestoreSaveReplay();
    void ButtonClick_DeleteSaveReplay();

    // The action log and its replay, for testers.

    Ref<Label> label_GameLog, label_GameReplay;
    /// One line for each record.
    std::vector<std::string> GameLogList;
    /// The records to replay, by tick.
    OrderedMap<int, std::vector<GameLogBase>> Dictionary_GameLogGroupList;
    bool isActionReplay = false;

    /// These record nothing while the log is switched off or an action is being replayed.
    void ToGameLog(std::string_view EventName, std::string_view EventStringValue);
    void ToGameLog(std::string_view EventName, std::string_view EventStringValue, Vec2 EventVectorValue);
    void ToGameLog(std::string_view EventName, std::string_view EventStringValue, int EventIntValue,
                   Vec2 EventVectorValue);
    void ToGameLog(std::string_view EventName, std::string_view EventStringValue, int EventIntValue,
                   Vec2 EventVectorValue1, Vec2 EventVectorValue2);
    void ToGameLog(std::string_view EventName, std::string_view EventStringValue, float EventFloatValue,
                   Vec2 EventVectorValue);
    void ToGameLog(std::string_view EventName, int EventIntValue);
    /// With figures that a replay which knows nothing of them passes over.
    void ToGameLog(std::string_view EventName, std::string_view EventStringValue, int EventIntValue,
                   Vec2 EventVectorValue, std::vector<float> EventFloatValues);
    void SaveGameLog(const std::string& sLevelName, int waveNumber);
    void LoadGameLog(const std::string& sLevelName, int waveNumber);
    void ButtonClick_GameLog();
    void ButtonClick_GameReplay();

    // Nothing reads or calls these.

    int StopGamePlayCounter = 0;
    Template DataManagerTemplate;
    Ref<Label> label_UnitEnemyInfo;
    Ref<Button> Button_Weapon, Button_GetWeapon, Button_Screenshot;
    Ref<Object> Panel_Options;

    void ButtonClick_LanguageOK() {}
    void ButtonClick_Screenshot() {}

private:
    const std::string& text(std::string_view key) const;
    /// A word and its number, in the order in which the language reads them.
    std::string labelled(std::string_view key, std::string_view number) const;
    /// Adds one to this level's counter of that name in the store, and returns the sum.
    int countAttempt(std::string_view counter) const;

    Routine Init();
    void applyOptions();
    void resetForNewGame();
    void registerRoads();
    void fillFormationTable();
    Routine loadWaveDocument();
    bool adoptWaveDocument(const Download& download);
    /// Reads one of the level's own documents with `read`. When it cannot be read, the level is not played: false, and
    /// the reason, naming the file, is kept for `tellUnreadable`.
    bool readOwnDocument(const TextAsset& document, const std::function<void(std::string_view)>& read);
    Routine tellUnreadable();
    /// Why the level cannot be played; empty while it can.
    std::string unreadable_;
    void resetSoundCounts();
    void openLevel();
    void beginPlay();

    Routine StartEngine();
    void pointAtEntrances();
    Routine waitForFirstCall();
    Routine countDownToWave();
    Routine sendWave();
    void announceWave();
    void warnOfAirRaid();
    Routine celebrateAndLeave();

    Routine UpdateTimeNow();
    Routine UpdateGameFPS();
    Routine ClearLabelInfo(Ref<Label> label, float sec);
    void showFrameRate();
    void resetFrameRate();
    void flickerWaveButton();
    std::optional<int> hidingMode() const;
    void setPanelSetting(bool shown);

    void countKill(UnitEnemy& killed);

    void loseLevel();
    bool isFlawless() const { return CountBoss == 0 && HealthSpent == 0; }
    void addEndScores();
    /// Names this level and difficulty among the achievements and leaderboards.
    std::string serviceKey() const { return CurrentLevelName + " " + SelectedDifficulty; }
    void recordIn(DifficultyData& result);
    void reportQuit(std::string_view counter);
    void saveBeforeLeaving();
    void leaveFor(const std::string& scene);

    /// Inside the guard of the load, so that whatever it meets that is unsound refuses the save.
    void restore(const SavedWave& saved);
    void restoreCounters(const SavedWave& saved);
    /// What the save had in the air: made in the order in which the battle made it, and let go at the first counted
    /// step in the order in which the battle launched it.
    void restoreInTheAir(const SavedWave& saved);
    void letGoOfHeldLaunches();
    /// Logs why that saved wave is not loaded, and keeps the level map from offering it again. Gives false.
    bool refuseSavedWave(const std::string& key, int waveNumber, std::string_view why);
    void describeSave(ButtonClickParam& row) const;
    bool enableIfSaved(ButtonClickParam& row) const;

    void record(GameLogBase entry);
    void showTesterSwitches();
    void prepareReplay();
    /// Writes an autosave that waits for its step to end; where the player acts, performs what was logged at the
    /// present tick, once.
    void actBetweenSteps(World::Between where);
    /// The level is in play: not won, not lost, running, past the first call.
    bool isTickToCount() const;
    void replayTick();
    void autoSaveNow(bool AutoGameSave);

    int Money = 0;
    int Health = 0;
    /// The level came from a save of its first wave, which holds all that was done before the first call.
    bool isLoadedBeforeFirstCall_ = false;
    /// An autosave asked for inside a fixed step, to be written once the step is over.
    std::optional<bool> pendingAutoSave_;
    /// The loaded save's, for when play resumes: the draws of setting the level up are not the battle's.
    std::optional<std::uint64_t> pendingRandomState_;
    /// By their places among the launches.
    std::vector<std::pair<int, std::function<void()>>> heldLaunches_;
    int replayedTick_ = -1;
    RoutineHandle _StartEngine;
    RoutineHandle airWarning_, buildHint_;
    int OrderSortingLayerSpriteUnitEnemy = 2;
    int OrderSortingLayerParticleFlame = 2;
    int OrderSortingLayerParticleSmoke = 2;
};

}  // namespace ember
