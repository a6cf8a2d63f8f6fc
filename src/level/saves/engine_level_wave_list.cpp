/*
 * Shows the waves of a level as rows that can be loaded or deleted, and restores or removes the
 * saves and logs that ship with it. `ButtonGameLoadWaveInit` makes the rows once and keeps them in
 * `ButtonClickGameLoadWaveList`; handlers that change stored records then call
 * `UpdateUIButtonGameLoad`, which asks the store again for each row. Loading a wave reads no save
 * here: it notes the choice in `DataManager` and leaves the scene.
 */
#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/managers.h"
#include "core/widgets/button_click.h"
#include "engine/format/parse.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/engine_level.h"
#include "level/saves/wave_keys.h"

namespace ember {
namespace {

/// Visits the level's shipped saves and logs, each with the key that it is stored under.
template <class Visit>
void forEachShipped(Visit visit) {
    // Empty slots in the lists are passed over. The ending keeps a save and a log of the same name
    // apart, as `a.xml` and `a.txt`.
    for (const TextAsset& save : Managers::dataLevel->FactorySaveList)
        if (save) visit(save.name() + ".xml", save);
    for (const TextAsset& log : Managers::dataLevel->FactoryReplayList)
        if (log) visit(log.name() + ".txt", log);
}

// Once adverts are removed, the price table is not consulted.
bool isAdvertDue(DataManager& data) {
    return !data.isRemoveAds && data.isShowAdsVideo(lookUp(lookUp(data.Dictionary_Price, "LOAD_LEVEL"), "ads"),
                                                    EngineDefine::SHOW_ADS_LOAD_LEVEL);
}

}  // namespace

void EngineLevel::ButtonGameLoadWaveInit() {
    if (!ButtonClickGameWaveTemplate) return;
    for (int wave = 1; wave <= Managers::dataLevel->CountWaves; ++wave) {
        const auto buttons =
            instantiate(ButtonClickGameWaveTemplate, *ContentGameLoadWave).findAllBelow<ButtonClickParam>();
        // A wave without a row is skipped, so a position in the list need not match a wave number;
        // `Param1` is what identifies a row.
        if (buttons.empty()) continue;

        ButtonClickParam* row = buttons.front();
        if (waveUses(wave, PATH_TYPE::AIR)) row->ImgLeftTop->object().setActive(true);
        if (waveUses(wave, PATH_TYPE::SEA)) row->ImgLeftBottom->object().setActive(true);
        row->Label->text = labelled("WAVE", std::to_string(wave));
        // Must be set before the calls below, which build the storage keys from it.
        row->Param1 = wave;
        row->btnClickAction1 = std::bind_front(&EngineLevel::ButtonClick_GameLoadWave, this);
        if (row->ButtonClickOptions) {
            row->ButtonClickOptions->Param1 = wave;
            row->ButtonClickOptions->btnClickAction1 = std::bind_front(&EngineLevel::ButtonClick_GameDeleteWave, this);
        }
        describeSave(*row);
        enableIfSaved(*row);
        ButtonClickGameLoadWaveList.emplace_back(row);
    }
}

void EngineLevel::UpdateUIButtonGameLoad() {
    for (const Ref<ButtonClickParam>& row : ButtonClickGameLoadWaveList) {
        // A deleted save leaves its row in place but disabled, with the date cleared.
        if (enableIfSaved(*row))
            describeSave(*row);
        else
            row->LabelBottom->text.clear();
    }
}

// A record that is not stored reads as empty text, and its label then stays blank instead of
// showing a heading without a value.
void EngineLevel::describeSave(ButtonClickParam& row) const {
    const WaveKeys keys(CurrentLevelName, row.Param1);
    const std::string lives = Managers::dataManager->LoadStoreRecord(keys.health, "");
    row.LabelTop->text = lives.empty() ? "" : labelled("HEALTH", lives);
    row.LabelBottom->text = Managers::dataManager->LoadStoreRecord(keys.date, "");
}

// Loading and deleting are enabled together, and by the save alone: a date or health record
// without one does not count.
bool EngineLevel::enableIfSaved(ButtonClickParam& row) const {
    const bool isSaved = Managers::dataManager->CheckStoreRecord(WaveKeys(CurrentLevelName, row.Param1).save);
    row.Btn->setInteractable(isSaved);
    if (row.ButtonClickOptions) row.ButtonClickOptions->Btn->setInteractable(isSaved);
    return isSaved;
}

void EngineLevel::ButtonClick_GameLoad() {
    if (Button_LoadGame->isInteractable()) PanelGameLoadWave->setActive(true);
}

void EngineLevel::ButtonClick_GameLoad_Back() {
    PanelGameLoadWave->setActive(false);
}

void EngineLevel::ButtonClick_GameLoadWave(int waveNumber) {
    DataManager& data = *Managers::dataManager;
    data.isContinueLoadLevel = true;
    // `prepareReplay` reads this number to find the log that goes with the wave.
    data.WaveNumberLoadLevel = waveNumber;
    saveBeforeLeaving();

    if (!isAdvertDue(data)) return leaveFor(world().activeScene());
    // The level's own scene is noted because the scene that is left for is the advert's.
    data.LoadGameSceneName = world().activeScene();
    leaveFor("AdsShowScene");
}

void EngineLevel::ButtonClick_GameDeleteWave(int waveNumber) {
    const WaveKeys keys(CurrentLevelName, waveNumber);
    for (const std::string& key : {keys.save, keys.date, keys.health, keys.log}) deleteIfStored(key);
    // The last-wave record goes only if it names the deleted wave: with 7 stored, deleting 7
    // removes it and deleting 5 does not. The default of 0 matches no row, as waves count from 1.
    if (parseInt(Managers::dataManager->LoadStoreRecord(keys.lastWave, "0")) == waveNumber)
        deleteIfStored(keys.lastWave);
    UpdateUIButtonGameLoad();
}

void EngineLevel::ButtonClick_RestoreSaveReplay() {
    forEachShipped([](const std::string& key, const TextAsset& shipped) {
        // Only gaps are filled: a record that the player already has under that key is kept.
        if (!Managers::dataManager->CheckStoreRecord(key)) Managers::dataManager->SaveStoreRecord(key, shipped.text());
    });
    UpdateUIButtonGameLoad();
}

void EngineLevel::ButtonClick_DeleteSaveReplay() {
    // Goes by key alone, so a save that the player made under a shipped key is deleted too.
    forEachShipped([](const std::string& key, const TextAsset&) { deleteIfStored(key); });
    UpdateUIButtonGameLoad();
}

}  // namespace ember
