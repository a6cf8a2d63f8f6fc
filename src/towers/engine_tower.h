#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_manager.h"
#include "core/records/table_records.h"
#include "engine/base/ordered_map.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "level/unit_base.h"

namespace ember {

class Button;
class ButtonData;
class Image;
class Label;
class RectTransform;
class Slider;
class Toggle;

/// The level's tower manager: the build grid, buying by dragging, the registry of what stands on the map, and the panel
/// with its commands on the selected tower.
class EngineTower : public Component, public IGameManager {
public:
    void Startup() override;
    void onFrame() override;

    // Kinds and the registry.

    /// Each is named as its kind is in the tower table.
    std::vector<Template> TOWER_TEMPLATE;
    Template RadarLineTowerTemplate;
    /// The parent of every tower's canvas.
    Ref<Object> CanvasMap;
    OrderedMap<std::string, Template> Dictionary_TowerTemplate;
    OrderedMap<std::string, TowerData> Dictionary_TowerData;
    /// Every placed tower and every live fire-ball, by `UniqueName`.
    OrderedMap<std::string, Ref<IUnitBase>> Dictionary_RuntimeTower;
    /// The tower that the panel and its commands are about, or the one being dragged.
    Ref<Tower> selectedTower;

    /// A tower of that kind that is still to get its `Init` and its `TowerCreateHandler`.
    Tower& createTower(const std::string& towerName, Vec2 position);
    /// Names and registers a unit. A tower that is not loaded from a save is also paid for and begins to be built.
    void TowerCreateHandler(IUnitBase& unitItem, bool isShowRadar);
    void TowerRemoveHandler(const IUnitBase& unitItem);
    /// The registry without its fire-balls.
    std::vector<Tower*> towers() const;

    // The build grid: 1024 by 1024 cells from the map's lower left corner, row by row, the lowest bit first. Towers
    // stand on set cells.

    static constexpr int gridSide = 1024;
    static constexpr float cellsPerUnit = 16;

    std::vector<std::uint8_t> BitsGridByteArray;
    /// The panels that lie over the map.
    std::vector<Ref<Image>> ImageUIPanel;
    /// Where the bars stand on the screen, in pixels, whether they are shown or not: no tower is built under one.
    std::function<std::vector<Rect>()> barsOnScreen;

    void InitGridMap();
    /// Whether a cell is set. Only the cell's number is bounded: an x beyond a row's end reads the next row.
    bool CheckGridArray(float x, float y) const;
    static Vec2 toGrid(Vec2 mapPoint);
    /// Whether a footprint lies on set cells and overlaps no tower's, other than `ignored`.
    bool canStand(Vec2 position, float baseRadius, const Tower* ignored = nullptr) const;
    /// The same for a tower where it is, and off the panels if asked; colours the tower's rings by the answer.
    bool CheckSetTowerOnMap(Tower* tower, bool isCheckPanel);
    /// Whether a footprint at that point of the map would lie under a bar in the present view.
    bool isUnderBar(Vec2 position, float baseRadius) const;
    /// Any panel that is shown, and the strike bar and the buy bar alone.
    bool isAnyPanelUnderPointer() const;
    bool isWeaponBarUnderPointer() const;
    /// The same two as a dragged tower sees them: always false while the panels do not slide.
    bool isPointerOverPanel() const;
    bool CheckContainsPanelWeapon(Vec2 cPoint) const;

    // Buying.

    /// What the digit keys buy, from 1 on; also the order of the buy bar.
    static constexpr std::array<std::string_view, 8> towersByKey{
        "TOWER_MACHINE_GUN", "TOWER_NITROGEN",     "TOWER_LAZER",    "TOWER_ROCKET_LAUNCHER",
        "TOWER_LIGHTNING",   "TOWER_FLAMETHROWER", "TOWER_HOWITZER", "TOWER_TORNADO"};

    /// Each is named as its kind is, and carries a `ButtonData`.
    std::vector<Ref<Object>> ButtonTowerObjects;

    void InitButtonTowers();
    void EventChangeMoney();
    /// Whether the kind is offered, affordable and not being dragged already.
    bool canBuy(std::string_view towerName) const;
    /// Begins to drag a tower, which is placed when the pointer and the digit keys are let go.
    void ButtonClick_TOWER_BUY(std::string_view towerName);
    Routine RoutineCreatedTower(std::string towerName);

    // The panel.

    Ref<RectTransform> RT_Panel_Right, RT_Panel_Right_List;
    Ref<Label> labelTowerName, labelTowerInfo, labelSale, labelUpgrade, labelActivate, labelProgressUpgrade;
    Ref<Label> labelOptimal, labelNearestTower, labelNearestPath, labelStrong, labelWeak;
    Ref<Button> button_Optimal, button_NearestTower, button_NearestPath, button_Strong, button_Weak;
    Ref<ButtonData> button_Upgrade, button_HellFire, button_Sale;
    Ref<Toggle> CheckBoxAutoHellFire;
    Ref<Slider> progressUpgrade;
    std::vector<Ref<ButtonData>> BtnTargetPriorityList;
    Sprite spriteTargetIconAir, spriteTargetIconSea, spriteTargetIconGround;

    void InitLang();
    void TowerButtonClickHandler(IUnitBase& towerItem);
    void TowerUpgradeCompleteHandler(IUnitBase& towerItem);
    void TowerHellFireStatusHandler(IUnitBase& towerItem);
    /// Fills the panel and shows it.
    void ShowTowerInfo();
    void updateHellFireLabel();
    void updateProgressBarUpgrade();
    void rightPanelShow();
    /// Also deselects the tower, unless it is being dragged, built or upgraded.
    void rightPanelHide();
    bool rightPanelIsEnable() const;
    /// Hides the selected tower's range and, as a pause shows them all, otherwise its footprint too.
    void hideSelectedRings();

    // Commands. Those without a tower's name are for the selected tower, and do nothing without one.

    bool EnableShake = true;
    /// The jolt that counts as a shake, in multiples of gravity; squared from start-up on.
    float shakeDetectionThreshold = 2;

    void ButtonClick_Optimal() { setTargetMode(SEARCH_TARGET_TYPE::OPTIMAL); }
    void ButtonClick_NearestTower() { setTargetMode(SEARCH_TARGET_TYPE::NEAREST_TOWER); }
    void ButtonClick_NearestPath() { setTargetMode(SEARCH_TARGET_TYPE::NEAREST_PATH); }
    void ButtonClick_Strong() { setTargetMode(SEARCH_TARGET_TYPE::STRONG); }
    void ButtonClick_Weak() { setTargetMode(SEARCH_TARGET_TYPE::WEAK); }
    void ButtonClick_TowerChangePriorityTargetType(int numberPriority);
    void ButtonClick_Upgrade();
    void ButtonClick_HellFire();
    void ButtonClick_CheckBoxAutoHellFire();
    /// The selected tower's automatic hell-fire, switched and logged as the check box does.
    void setAutoHellFire(bool isOn);
    void ButtonClick_Sale();
    /// Hell-fire on every tower of that kind that is ready and has a target.
    void GlobalHellFire(std::string_view towerName);

private:
    /// The least real seconds between two announcements of a kind.
    static constexpr float MinVOICE_UPDATE = 0.3f;
    static constexpr float MinVOICE_HELLFIRE = 0.3f;
    /// How far the pointer must move, in screen pixels, before a press on a buy button counts as a drag.
    static constexpr float leastDragPixels = 12;

    void bindBuyButtons();
    void fitPanelToNotch();
    void setUpShake();

    /// In cells.
    bool isOnGround(Vec2 centre, float radius) const;

    Tower& pickUp(const std::string& towerName, Vec2 point);
    void drag(Tower& tower, Vec2 point);
    /// Builds the tower where it is, or throws it away; true when it was built.
    bool drop(Tower& tower);
    /// Also colours the rings by the answer.
    bool canBuild(Tower& tower);
    void hideRingsAfterDrag();

    void showUpgradeButton(const Tower& tower);
    void showTargeting(const Tower& tower);

    void setTargetMode(SEARCH_TARGET_TYPE mode);
    bool canUpgrade(const Tower& tower) const;
    void logCommand(std::string_view event, const Tower& tower) const;
    void announceHellFire() const;
    void detectShake();
    void readCommandKeys();
    void readBuyKeys();

    OrderedMap<SEARCH_TARGET_PRIMARY, Sprite> _DictionarySpriteTargetPriority;
    float lastTimeVOICE_UPDATE = 0;
    float lastTimeVOICE_HELLFIRE = 0;
    /// The device's acceleration with the jolts smoothed out, and the share of each frame's reading in it.
    Vec3 lowPassValue{0};
    float lowPassFilterFactor = 0;
    /// Real seconds until a shake counts again.
    float startSnake = 0;
};

}  // namespace ember
