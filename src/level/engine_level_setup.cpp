/*
 * Takes a level from its creation to running play. Startup launches Init, which waits for the
 * other managers, resets the counters, reads the documents, registers the roads and sets up
 * labels, money and health. openLevel then arranges the opening or loads a save, and one frame
 * later beginPlay lifts the pause and starts the routines that run during play. The order counts,
 * since later steps use what earlier ones have filled in. A document that cannot be read ends Init
 * before the level opens.
 */
#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/device/http.h"
#include "engine/device/screen.h"
#include "engine/format/date_time.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "services/analytics.h"
#include "strikes/engine_strike.h"
#include "towers/engine_tower.h"

namespace ember {
namespace {

/// A name that is none of the four counts as hard.
float difficultyFactor(const DataLevel& data, std::string_view difficulty) {
    // Here each name has its own value, unlike in bossFactor. The result becomes
    // CurrentlevelDifficultyValue, by which strengthOf scales the health of units that are no
    // bosses.
    if (difficulty == DataManagerDefine::STR_EASY) return data.Difficulty_Easy_Value;
    if (difficulty == DataManagerDefine::STR_MEDIUM) return data.Difficulty_Medium_Value;
    if (difficulty == DataManagerDefine::STR_NIGHTMARE) return data.Difficulty_Nightmare_Value;
    return data.Difficulty_Hard_Value;
}

}  // namespace

void EngineLevel::onCreate() {
    // requirePictures searches this dictionary, so it has to be filled before the first enemy is
    // made.
    for (const Sprite& sprite : SpriteGameSceneList) insertNew(Dictionary_SpriteGameSceneList, sprite->name, sprite);
}

void EngineLevel::Startup() {
    status = ManagerStatus::Initializing;
    screen().neverSleeps = true;
    NormalGameTime();
    CanvasAC->setEnabled(userData().EnableCanvasAnimate);
    CurrentLevelName = world().activeScene();
    SelectedDifficulty = userData().SelectedDifficulty;
    // Init contains waits, so Startup can return long before the level is ready; `status` tells
    // how far it has come.
    startRoutine(Init());
    analytics().screenVisit(CurrentLevelName);
}

Routine EngineLevel::Init() {
    co_await until([] { return Managers::dataManager->isStarted(); });
    // Stands between the two waits because it needs the user data but neither strikes nor towers.
    applyOptions();
    co_await until([] { return Managers::engineStrike->isStarted() && Managers::engineTower->isStarted(); });

    // Fetches the enemy records, so whatever adjusts them has to come later.
    resetForNewGame();
    readOwnDocument(Managers::dataLevel->xml_Coefficient, [this](std::string_view) { LoadEnemyCoefficient(); });
    registerRoads();
    fillFormationTable();
    // Asked twice: trouble up to here spares the download, and trouble with the wave document
    // itself is caught by the second test.
    if (unreadable_.empty()) co_await loadWaveDocument();
    if (!unreadable_.empty()) {
        co_await tellUnreadable();
        co_return;
    }
    CurrentlevelDifficultyValue = difficultyFactor(*Managers::dataLevel, SelectedDifficulty);

    InitLang();
    HidePanelSetting();
    resetSoundCounts();
    // Starting values, set before openLevel so that the opening or a save can still change them.
    SetMoney(Managers::dataLevel->StartCash());
    SetHealth(DataLevel::HealthFull());
    Managers::engineTower->InitGridMap();
    openLevel();

    // Loaded towers and strikes get a frame to start in before they hear of the pause.
    co_await nextFrame();
    beginPlay();
}

void EngineLevel::applyOptions() {
    // The cast turns a negative number into a huge one, so the single comparison below rejects
    // both ends: -1 and 99 each fall back to the first toggle.
    const auto hidingMode = static_cast<std::size_t>(store().getInt(EngineDefine::PANEL_OPTIONS_TOGGLE));
    PanelOptionsToggle[hidingMode < PanelOptionsToggle.size() ? hidingMode : 0]->setOn(true, Notify::No);
    ShowPathToggle->setOn(store().getInt(EngineDefine::PANEL_SHOW_PATH_TOGGLE) == 1, Notify::No);

    gameTime().targetFrameRate = userData().Enable60FPS ? 60 : 30;
    // Drops the fraction, so a stored 1.75 sets the slider to 1.
    SliderSpeed->setValue(std::trunc(userData().GameSpeed));
    if (userData().MaxScale) {
        LineBlackLeft->setActive(true);
        LineBlackRight->setActive(true);
    }
}

void EngineLevel::resetForNewGame() {
    // These counters belong to the class and outlast a level, so they are set back here.
    DataManager::NumberOfTower = DataManager::NumberOfUnitEnemy = DataManager::NumberOfWeapon = 0;
    Managers::dataManager->CopyDictionaryUnitEnemyData(Dictionary_UnitEnemyData);
    shadowVector = Managers::dataLevel->shadowVector;
    AllWaves = Managers::dataLevel->CountWaves;
    ElapsedTimeLevel = gameTime().sinceSceneLoad();
    LevelStartTime = gameTime().realNow();
    isPause = true;
}

void EngineLevel::registerRoads() {
    DataLevel& data = *Managers::dataLevel;
    for (const Ref<PathLevel>& road : data.ListPathLevel) {
        road->Init();
        // The object's name is the key by which hasLane and CreateUnitEnemy's callers refer to a
        // road.
        insertNew(data.DictionaryPathLevel, road->object().name, road);
    }
}

Routine EngineLevel::loadWaveDocument() {
    const std::string address = Managers::dataLevel->url_xml_WaveGenerator;
    // Without an address the level's own document is read at once; it also steps in when the
    // download turns out to be useless.
    if (!address.empty()) {
        const std::unique_ptr<Download> download = http().download(address);
        while (!download->isDone()) co_await nextFrame();
        if (adoptWaveDocument(*download)) co_return;
    }
    readOwnDocument(Managers::dataLevel->xml_WaveGenerator,
                    [this](std::string_view text) { LoadWaveGenerators(text); });
}

// Anything that LoadWaveGenerators throws as a standard exception counts as a useless download: it
// is logged and answered with false, and the caller falls back.
bool EngineLevel::adoptWaveDocument(const Download& download) {
    try {
        // Thrown only to reach the handler below, so that an empty answer and a faulty one are
        // reported alike.
        if (download.text.empty()) throw std::runtime_error(download.error.empty() ? "It is empty" : download.error);
        LoadWaveGenerators(download.text);
        return true;
    } catch (const std::exception& error) {
        logError("{} keeps its own waves, because their download is of no use: {}", CurrentLevelName, error.what());
        return false;
    }
}

void EngineLevel::resetSoundCounts() {
    using enum UNIT_TYPE;
    // The types are listed by hand, so a new one gets its count and limit only if it is added
    // here.
    for (const UNIT_TYPE type : {HUMAN, MACHINE, TANK, ROBOT, AIR, AIR_LIGHT, SEA, SEA_LIGHT, WEAPON, TOWER}) {
        Dictionary_SoundExplosionCount[type] = 0;
        Dictionary_SoundExplosionCountMax[type] = type == TOWER ? 25 : 5;
    }
}

void EngineLevel::openLevel() {
    status = ManagerStatus::Loading;
    isLoadingGame = Managers::dataManager->isContinueLoadLevel;
    Managers::isGameWork();

    // A saved wave overrides this opening, which thus also stands when the save turns out to be missing or unsound.
    if (arrangeOpening) arrangeOpening();
    // Depends on the toggle that applyOptions has set; with none on, this would change nothing.
    ShowPanels(true);
    CameraMain->object().setPosition(Managers::dataLevel->CameraDefaultPosition);
    CameraMain->orthographicSize = Managers::dataLevel->CameraDefaultSize;
    // Turns from a wish into a result: it stays true only if the save was really loaded, and
    // beginPlay goes by that.
    if (isLoadingGame) isLoadingGame = LoadGame(CurrentLevelName, Managers::dataManager->WaveNumberLoadLevel);

    const int attempts = countAttempt("StartGame");
    analytics().levelStart(levelNumber(), {{"Wave", CurrentWave},
                                           {"Difficulty", SelectedDifficulty},
                                           {"Health", Health},
                                           {"Money", Money},
                                           {"Coins", Managers::dataManager->GetCoins()},
                                           {"Attempts", attempts}});

    // Worked out after loading, as a save may have moved NextWave on.
    isFirstWave = NextWave == 1;
    isLoadedBeforeFirstCall_ = isFirstWave && isLoadingGame;
    // Must follow the line that sets isFirstWave, because the routine hides its markers as soon as
    // that is false. After loading a later wave they are therefore not left standing.
    startRoutine(InitDrawPathUnitEnemy());
}

void EngineLevel::beginPlay() {
    isButtonWaveFlicker = isFirstWave;
    AddMoney(0);
    isPause = false;
    // A loaded game goes back into a pause through the button's own handler. The flag is read here
    // and cleared only afterwards.
    if (isLoadingGame) ButtonClick_PAUSE();
    isLoadingGame = false;

    startRoutine(UpdateTimeNow());
    if (userData().DisplayFPS)
        startRoutine(UpdateGameFPS());
    else
        Panel_FPS->setActive(false);
    startRoutine(Managers::dataManager->FadeTransitionScene(ImageBlackBackground, 0, ""));
    world().actBetweenSteps(*this, [this](World::Between where) { actBetweenSteps(where); });
    _StartEngine = startRoutine(StartEngine());

    if (userData().GameLogReplay) prepareReplay();
    ToGameLog("started", DateTime::now().format("dd.MM.yyyy hh:mm:ss;"));
    showTesterSwitches();
    ButtonGameLoadWaveInit();

    // Set near the end, so that whoever waits for Started finds the routines of the level already
    // launched.
    status = ManagerStatus::Started;
    Managers::isGameWork();
}

}  // namespace ember
