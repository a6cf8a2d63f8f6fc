#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "frontend/front_end_scene.h"

namespace ember {

class ButtonData;
class HorizontalScrollSnap;
class MapIconData;

/// The level map: a strip of cards, of which the one in the middle is the level to play.
class LevelScene : public FrontEndScene {
public:
    static constexpr float WIDTH_LEVEL_ITEM = 400;
    static constexpr float HEIGHT_LEVEL_ITEM = 284;

    /// Carries a `MapIconData`.
    Template LevelIconTemplate;
    /// The strip; it has a `GridLayout`.
    Ref<Object> ContentObject;
    Ref<HorizontalScrollSnap> PanelScroll;
    Ref<Label> label_Back, label_Play, label_Continue, label_Upgrade, label_Easy, label_Medium, label_Hard,
        label_Nightmage, label_Leaderboard, label_Achivements;
    /// The stars earned so far.
    Ref<Label> label_Stars;
    Sprite sprite_AwardBlood, sprite_AwardSilver, sprite_AwardGold;
    /// Named like the levels' `ImageName`s.
    std::vector<Sprite> sprite_MapIcon;
    OrderedMap<std::string, Sprite> Dictionary_spriteMapIcon;
    /// In the order of the campaign.
    std::vector<Ref<MapIconData>> MapIconDataList;
    Ref<ButtonData> btnEasy, btnMedium, btnHard, btnNightmare, btnPlay, btnContinue, btnLeaderboard, btnAchivements;
    Ref<AudioSource> MusicFx;
    bool isInit = false;

    void ButtonClick_EASY() { selectDifficulty(DataManagerDefine::STR_EASY); }
    void ButtonClick_MEDIUM() { selectDifficulty(DataManagerDefine::STR_MEDIUM); }
    void ButtonClick_HARD() { selectDifficulty(DataManagerDefine::STR_HARD); }
    void ButtonClick_NIGHTMARE() { selectDifficulty(DataManagerDefine::STR_NIGHTMARE); }
    void ButtonClick_PlayGame();
    /// From the last wave that was saved at the selected difficulty.
    void ButtonClick_Continue();
    void ButtonClick_Back();
    void ButtonClick_UpgradeScene() { fadeOutTo("UpgradeScene"); }
    void ButtonClick_Leaderboard();
    void ButtonClick_Achivements() { dataManager->DM_ShowAchievements(); }

    void SelectedLevel(const std::string& levelName);
    /// Pages count from 1.
    void SelectedLevel(int page);
    /// Refreshes the difficulty buttons and one level's card, or every card.
    void UpdateLevelItems(std::string_view levelName = {});

    void onStart() override { enter("LevelScene", Init()); }
    void onFrame() override;

private:
    Routine Init();
    void InitLang();
    void openLevelsAfterWins();
    void readAchievements();

    void layOutCards();
    void addCard(const std::string& levelName, const LevelData& level);
    void refreshCard(MapIconData& card, const LevelData& level) const;
    void startSnap();

    LevelData& currentLevel() const;
    std::optional<int> lastSavedWave() const;
    void selectDifficulty(const char* difficulty);
    void unlockCurrentLevel();
    void saveRecords();
    void startLevel(std::optional<int> savedWave);
    void LoadLevel();
};

}  // namespace ember
