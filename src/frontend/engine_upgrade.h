#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "frontend/front_end_scene.h"

namespace ember {

class ButtonData;

/// The scene in which stars buy permanent upgrades, for each tower or strike in a fixed order.
///
/// Each kind has an object tagged "TowerData" that is named after it and carries an `UpgradeList`. Its children are the
/// buttons, named after their upgrades.
class EngineUpgrade : public FrontEndScene {
public:
    /// By an upgrade's `imagename`, which is the sprite's name without its last word.
    using Icons = OrderedMap<std::string, Sprite>;

    static inline Ref<EngineUpgrade> engineUpgrade;

    /// Empty while nothing is selected.
    std::string TowerSelected, UpgradeSelected;
    /// A button shows its icon on `imgButton`, its price on `Label1`, and `img` while it can be bought.
    OrderedMap<std::string, OrderedMap<std::string, Ref<ButtonData>>> Dictionary_UpgradeObject;
    Ref<Label> labelStars, labelInfo;
    /// Left to spend.
    int stars = 0;
    Ref<Object> btnBuy;
    std::vector<Sprite> IconsList_Locked, IconsList_Bought, IconsList_Press;
    Icons Dictionary_IconsList_Locked, Dictionary_IconsList_Bought, Dictionary_IconsList_Press;

    void ButtonClick_Buy();
    /// Takes every purchase back.
    void ButtonClick_Reset();
    void ButtonClick_Back() { fadeOutTo("LevelScene"); }

    /// Describes the upgrade, offers it if it can be bought, and answers the icon that its button is to show.
    const Sprite& select(const std::string& towerName, const std::string& upgrade);

    bool CheckExistsUpgrade(std::string_view towerName, std::string_view upgrade) const;
    bool CheckBuy(std::string_view towerName, std::string_view upgrade) const;
    const std::string& GetDescriptionText(std::string_view towerName, std::string_view upgrade) const;
    int GetAmountBoughtStar() const;

    void onCreate() override { engineUpgrade = this; }
    void onStart() override { startRoutine(Init()); }
    void onFrame() override;

private:
    Routine Init();
    void collectButtons();
    void UpdateUI();
    void buySelected();

    const UpgradeData& definitionOf(std::string_view towerName, std::string_view upgrade) const;
    const std::string& statusOf(std::string_view towerName, std::string_view upgrade) const;
    const std::string& priceOf(std::string_view towerName, std::string_view upgrade) const;
};

struct UpgradeList : Component {
    std::vector<Ref<ButtonData>> BtnDataList;
};

/// Selects its upgrade, and wears the pressed icon meanwhile.
class SelectedButtonUpgrade : public Component, public SelectHandler {
public:
    /// The one on its own object, unless set.
    Ref<Button> btn;
    /// The icon to go back to.
    Sprite spriteSave;

    void onCreate() override;
    void onSelect() override;
    void onDeselect() override;
};

/// Has no behaviour.
struct UpgradeScene1 : Component {};

}  // namespace ember
