/*
 * Builds the tower manager and the two pieces of HUD that drive it: a bar for buying towers and a
 * panel for the selected one. The builders store references to their widgets in the manager's
 * fields and bind button presses to its methods, so control runs from widget to manager, and the
 * manager reaches back through those fields. The panel must exist before its placing callback is
 * set up, which then scores many positions and moves the panel when the selection changes.
 */
#include "scenes/battle/tower_controls.h"

#include "core/data_level.h"
#include "core/managers.h"
#include "core/widgets/button_data.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/text/culture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "scenes/battle/battle_bars.h"
#include "scenes/battle/follow.h"
#include "scenes/battle/tower_parts.h"
#include "scenes/battle/tower_templates.h"
#include "scenes/layers.h"
#include "scenes/skin.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"
#include "towers/value_keys.h"

namespace ember {
namespace {

constexpr float buttonHeight = 48;
constexpr float captionSize = 19;

// One index picks the tower's key, the button's column and the number shown on it. Buttons are
// appended to the manager's list in the same order, so the list runs parallel to the keys.
void addBuyButton(EngineTower& towers, Object& bar, int index) {
    const std::string name(EngineTower::towersByKey[index]);
    const Layout place = skin::column(index, EngineTower::towersByKey.size(), 3, {7, 3, 7, 7});
    const skin::ButtonParts parts = skin::addButton(bar, name, place, {.captionSize = 0, .sound = {}});
    // The drag begins with the press.
    parts.object.add<EventTrigger>().pointerDown = [&towers, name](const PointerEvent&) {
        // The handler outlives this function, so it keeps its own copy of the name, but refers to
        // the manager, which must still exist at the press.
        towers.ButtonClick_TOWER_BUY(name);
    };

    // Cuts up to the first underscore: TOWER_MACHINE_GUN gives towers/icon_machine_gun. In a name
    // without one, find returns npos, which wraps to 0 when 1 is added, so the whole name is used.
    const std::string icon = "towers/icon_" + toLowerCase(name.substr(name.find('_') + 1));
    ButtonData& looks = skin::addLooks(parts);
    looks.imageEnable = loadSprite(icon);
    looks.imageDisable = loadSprite(icon + "_disabled");
    looks.img = skin::addIcon(parts.object, "Icon", Layout::at(anchor::top, {0, -3}, {56, 56}), icon);
    looks.Label1 =
        skin::addLabel(parts.object, "Price", Layout::at(anchor::bottom, {8, 6}, {42, 22}), skin::figure.sized(20));
    skin::addIcon(looks.Label1->object(), "Money", Layout::at(anchor::left, {-17, 0}, {17, 17}), "icons/money");
    looks.Label1ColorEnable = skin::amber;
    looks.Label2 = skin::addLabel(parts.object, "Key", Layout::at(anchor::topLeft, {4, -3}, {14, 16}),
                                  skin::note.sized(13), std::to_string(index + 1));
    looks.Label2ColorEnable = skin::dim;
    towers.ButtonTowerObjects.emplace_back(parts.object);
}

Object& addBuyBar(EngineTower& towers, Object& hud) {
    Object& bar = skin::addPlate(hud, "Panel_Down_Towers", bars::layoutOf(bars::Movable::TowerBar), skin::Plate::Bar);
    for (int index = 0; index < std::ssize(EngineTower::towersByKey); ++index) addBuyButton(towers, bar, index);
    return bar;
}

/// Hands out the panel's rows from the top down.
class Rows {
public:
    // Moves past the gap and the row, then steps back by the height to find the row's top. At the
    // start, next(32, 8) takes 8 to 40, and a following next(84, 0) takes 40 to 124. Reordering
    // the calls reorders the panel.
    Layout next(float height, float gapAbove = 4) {
        used_ += gapAbove + height;
        return skin::fromTop(used_ - height, height);
    }
    float used() const { return used_; }

private:
    float used_ = 0;
};

void addDescription(EngineTower& towers, Object& list, Rows& rows) {
    towers.labelTowerName = skin::addLabel(list, "Label_TowerName", rows.next(32, 8), skin::heading.sized(24));
    towers.labelTowerInfo = skin::addLabel(list, "Label_TowerInfo", rows.next(84, 0), skin::body.sized(17));

    Object& track = skin::addImage(list, "Progress_Upgrade", rows.next(18), "ui/track").object();
    Object& travel = addRect(track, "Travel", Layout::fill({2, 3, 2, 2}));
    towers.progressUpgrade = track.add<Slider>();
    towers.progressUpgrade->fill = rectOf(skin::addImage(travel, "Fill", Layout::fill(), "ui/fill_blue").object());
    towers.progressUpgrade->disabled = {};
    towers.progressUpgrade->setInteractable(false);
    towers.labelProgressUpgrade = skin::addLabel(track, "Label", Layout::fill(), skin::caption.sized(14));
}

// All five buttons share one place in the panel. A button is named for the present mode but bound
// to the method of the following one: Optimal, NearestTower, NearestPath, Strong, Weak and back to
// Optimal. A new mode therefore has to be linked in at both neighbours.
void addTargetModes(EngineTower& towers, Object& list, const Layout& place) {
    // Only the present mode's button is shown, so each leads on to the next mode.
    const auto add = [&](std::string name, std::string_view glyph, Ref<Label>& label, void (EngineTower::*next)()) {
        const auto parts = skin::addButton(list, std::move(name), place, {.glyph = glyph, .captionSize = captionSize},
                                           std::bind_front(next, &towers));
        label = parts.caption;
        return Ref(parts.button);
    };
    towers.button_Optimal =
        add("Button_Optimal", "icons/mode_optimal", towers.labelOptimal, &EngineTower::ButtonClick_NearestTower);
    towers.button_NearestTower = add("Button_NearestTower", "icons/mode_nearest_tower", towers.labelNearestTower,
                                     &EngineTower::ButtonClick_NearestPath);
    towers.button_NearestPath =
        add("Button_NearestPath", "icons/mode_nearest_path", towers.labelNearestPath, &EngineTower::ButtonClick_Strong);
    towers.button_Strong =
        add("Button_Strong", "icons/mode_strong", towers.labelStrong, &EngineTower::ButtonClick_Weak);
    towers.button_Weak = add("Button_Weak", "icons/mode_weak", towers.labelWeak, &EngineTower::ButtonClick_Optimal);
}

void addPrioritySlots(EngineTower& towers, Object& row) {
    constexpr int slotCount = 3;
    towers.spriteTargetIconGround = loadSprite("icons/target_ground");
    towers.spriteTargetIconAir = loadSprite("icons/target_air");
    towers.spriteTargetIconSea = loadSprite("icons/target_sea");
    for (int slot = 0; slot < slotCount; ++slot) {
        // Slots count from zero in the callback and the list, but from one in names and on the
        // screen: slot 0 is Button_Priority1 with rank 1.
        const auto parts = skin::addButton(row, fmt::format("Button_Priority{}", slot + 1),
                                           skin::column(slot, slotCount, 4), {.captionSize = 0},
                                           [&towers, slot] { towers.ButtonClick_TowerChangePriorityTargetType(slot); });
        skin::addLabel(parts.object, "Rank", Layout::at(anchor::left, {7, 1}, {14, 20}), skin::note.sized(15),
                       std::to_string(slot + 1));
        ButtonData& looks = skin::addLooks(parts);
        // Starts without a sprite, because a slot is a rank and not bound to one target type.
        looks.img = skin::addIcon(parts.object, "Icon", Layout::centred({32, 32}, {7, 1.5f}), {}, skin::text);
        towers.BtnTargetPriorityList.emplace_back(looks);
    }
}

void addCommands(EngineTower& towers, Object& list, Rows& rows) {
    const auto add = [&](std::string name, const Layout& place, skin::Face face, std::string_view glyph,
                         Ref<Label>& label, void (EngineTower::*command)()) {
        const auto parts = skin::addButton(list, std::move(name), place, {face, glyph, captionSize},
                                           std::bind_front(command, &towers));
        label = parts.caption;
        return Ref(skin::addLooks(parts));
    };
    towers.button_Upgrade = add("Button_Upgrade", rows.next(buttonHeight, 10), skin::Face::Amber, "icons/upgrade",
                                towers.labelUpgrade, &EngineTower::ButtonClick_Upgrade);
    towers.button_HellFire = add("Button_HellFire", rows.next(buttonHeight), skin::Face::Danger, "icons/power",
                                 towers.labelActivate, &EngineTower::ButtonClick_HellFire);

    const auto automatic = skin::addCheckBox(list, "CheckBox_AutoHellFire", rows.next(buttonHeight, 0),
                                             [&towers](bool) { towers.ButtonClick_CheckBoxAutoHellFire(); });
    automatic.caption.style.size = captionSize;
    skin::translate(automatic.caption, "LABEL_AUTO_HELLFIRE");
    towers.CheckBoxAutoHellFire = automatic.toggle;

    towers.button_Sale = add("Button_Sale", rows.next(buttonHeight, 0), skin::Face::Steel, "icons/sell",
                             towers.labelSale, &EngineTower::ButtonClick_Sale);
}

Object& addTowerPanel(EngineTower& towers, Object& hud) {
    constexpr float width = 224;
    Object& panel = skin::addPlate(hud, "Panel_Right", {}, skin::Plate::Bar);
    // Anchored to both right corners of the panel, so it takes the panel's height, whatever that
    // turns out to be. It is 204 wide with its centre 112 from the right edge, which leaves 10
    // free on either side.
    Object& list = addRect(panel, "List",
                           {anchor::bottomRight, anchor::topRight, anchor::centre, {-width / 2, 0}, {width - 20, 0}});
    towers.RT_Panel_Right = rectOf(panel);
    towers.RT_Panel_Right_List = rectOf(list);

    Rows rows;
    addDescription(towers, list, rows);
    addTargetModes(towers, list, rows.next(buttonHeight, 8));
    addPrioritySlots(towers, addRect(list, "Priorities", rows.next(buttonHeight)));
    addCommands(towers, list, rows);
    // The height comes from the rows, so this must follow the last of them: they add up to 460,
    // and the panel becomes 470 high.
    rectOf(panel).setLayout(Layout::at(anchor::right, {0, 18}, {width, rows.used() + 10}));
    return panel;
}

/// What the player must see around the selected tower, on the screen: the tower above all, then the bases at the
/// roads' ends, then the roads within the tower's reach, then the rest of the roads.
struct InSight {
    // In screen pixels, as the bars are, so that both can be tested against the same rectangle.
    Rect area;
    // The cost of hiding it. Costs add up, so a hundred road samples within reach weigh as much as
    // one base.
    int weight;
};

// Nothing is merged: lanes that run close together or end at one point are counted once per lane,
// so hiding them costs more.
std::vector<InSight> inSightAround(const EngineLevel& level, const Tower& tower) {
    const Camera& camera = *level.CameraMain;
    const auto area = [&](Vec2 point, float radius) {
        return Rect::around(camera.worldToScreen(point), Vec2(2 * radius * camera.view().pixelsPerUnit));
    };
    // A base stands a little beyond its road's end.
    constexpr float baseRadius = 4;
    // A tower without a fire radius counts as 0 and is raised to 4, while a radius of 15 is cut to
    // 10, so the favoured stretch of road neither vanishes nor spreads without limit.
    const float reach = std::clamp(
        tower.Dictionary_CurrentValue.contains(key::FireRadius) ? tower.Dictionary_CurrentValue[key::FireRadius] : 0,
        4.0f, 10.0f);
    std::vector<InSight> inSight{{area(tower.VirtualPosition, tower.baseRadius() + 1), 100000}};
    for (const auto& [name, road] : Managers::dataLevel->DictionaryPathLevel)
        for (int lane = 0; lane < road->points2DCount; ++lane) {
            inSight.push_back({area(road->GetPoint(1, lane), baseRadius), 1000});
            constexpr int samples = 200;
            for (int step = 0; step <= samples; ++step) {
                // The cast comes before the division, for integers would give 0 at every step but
                // the last. Step 200 gives 1, the road's end.
                const Vec2 point = road->GetPoint(static_cast<float>(step) / samples, lane);
                inSight.push_back({area(point, 1), distance(point, tower.VirtualPosition) < reach ? 10 : 1});
            }
        }
    return inSight;
}

/// The place where the tower panel hides least of what the player must see around the selected tower, clear of the
/// bars. Of places that hide as much, one nearer the screen's side and its middle height is better, so the panel
/// leaves the field only when a side would hide the tower, a base or the road near it.
Layout bestPanelPlace(const EngineTower& towers, const EngineLevel& level, const Tower& tower, const RectTransform& hud,
                      Vec2 size) {
    const Rect screen = rectOf(hud.object()).worldBounds();
    const Vec2 canvas = hud.size();
    // Screen pixels per canvas unit, taken from the width and used for both axes: a canvas 1280
    // wide on 1920 pixels gives 1.5.
    const float scale = screen.width() / canvas.x;
    const auto onScreen = [&](const Rect& local) {
        return Rect{screen.min + local.min * scale, screen.min + local.max * scale};
    };
    // The weightiest first, so that a poor place is soon given up.
    std::vector<InSight> inSight = inSightAround(level, tower);
    std::ranges::stable_sort(inSight, std::greater{}, &InSight::weight);
    const std::vector<Rect> bars = towers.barsOnScreen();

    constexpr float margin = 4;
    constexpr float step = 8;
    // Kept when no position is clear of the bars, or when the panel doesn't fit: one 470 high
    // needs a canvas at least 478 high for the inner loop to run.
    Layout best = Layout::at(anchor::right, {0, 18}, size);
    float leastCost = std::numeric_limits<float>::max();
    std::vector<InSight> column;
    std::vector<Rect> barsInColumn;
    for (float x = margin; x + size.x <= canvas.x - margin; x += step) {
        // What a panel at this x may meet, whatever its height.
        const Rect strip = onScreen({{x, 0}, {x + size.x, canvas.y}});
        column.clear();
        std::ranges::copy_if(inSight, std::back_inserter(column),
                             [&](const InSight& each) { return each.area.overlaps(strip); });
        barsInColumn.clear();
        std::ranges::copy_if(bars, std::back_inserter(barsInColumn),
                             [&](const Rect& bar) { return bar.overlaps(strip); });
        for (float y = margin; y + size.y <= canvas.y - margin; y += step) {
            const Rect local = Rect::at({x, y}, size);
            const Rect place = onScreen(local);
            // Meeting a bar rules a place out, whereas hiding the field only makes it dearer.
            if (std::ranges::any_of(barsInColumn, [&](const Rect& bar) { return bar.overlaps(place); })) continue;
            const float fromSide = std::min(x, canvas.x - local.max.x);
            const float fromMiddle = std::abs(local.centre().y - canvas.y / 2);
            // Small beside the weights: 16 units away from the side cost 1, as much as one distant
            // road sample, and so do 64 units off the middle height. At x = 528 the side costs 33,
            // so four samples within reach, at 40, can push the panel that far in.
            float cost = (fromSide + fromMiddle / 4) / 16;
            // Sums the hidden weights and stops once the place can't win. The unfinished sum is
            // enough for the test below, as it has already reached the least cost.
            for (const auto& [area, weight] : column)
                if (area.overlaps(place) && (cost += static_cast<float>(weight)) >= leastCost) break;
            // On a tie the earlier place stays, which is the one with the smaller x, or the
            // smaller y in the same column.
            if (cost >= leastCost) continue;
            leastCost = cost;
            // Anchored at its nearer side, from which it slides in.
            const bool atRight = local.centre().x > canvas.x / 2;
            // The offset is counted from the chosen side: a right edge at 1276 on a canvas 1280
            // wide gives -4, a left edge at 4 gives 4.
            best = Layout::at({atRight ? 1.0f : 0.0f, 0}, {atRight ? local.max.x - canvas.x : x, y}, size);
        }
    }
    return best;
}

/// Puts the tower panel where it hides least of the selected tower and the field around it, and closes it when the
/// level has ended.
void placeTowerPanel(EngineTower& towers, EngineLevel& level, Object& hud) {
    // Two values live on in the closure between calls: the tower that the panel was last placed
    // for, and the panel's resting layout without any slide. That layout is first read here, so
    // level.Panel_Right must be set beforehand.
    follow(hud,
           [&towers, &level, &hud, shownFor = Ref<Tower>(), placed = rectOf(*level.Panel_Right).layout()]() mutable {
               if (!towers.isStarted() || !level.isStarted()) return;
               const bool shown = towers.rightPanelIsEnable();
               if (shown && (level.isLevelEnd || level.isGameOver)) towers.rightPanelHide();
               // Forgetting the tower lets the same one, when selected again, get a new place to
               // suit the camera's view at that time.
               if (!shown || !towers.selectedTower) {
                   shownFor = {};
                   return;
               }
               // The search runs once per selection and not at every call, which also keeps the
               // panel from moving about while the tower stays selected.
               if (shownFor == towers.selectedTower) return;
               shownFor = towers.selectedTower;

               RectTransform& panel = rectOf(*level.Panel_Right);
               // The panel may be sliding in, and goes on from the same distance.
               const Vec2 sliding = panel.anchoredPosition() - placed.anchoredPosition;
               placed = bestPanelPlace(towers, level, *shownFor, rectOf(hud), panel.size());
               panel.setLayout(placed);
               // setLayout has put the panel at rest, so the remaining slide is added back. If it
               // stood 60 from its old place, it starts 60 from the new one.
               panel.setAnchoredPosition(placed.anchoredPosition + sliding);
           });
}

}  // namespace

EngineTower& addTowers(EngineLevel& level, Object& hud) {
    Object& object = createObject("EngineTower");
    object.tag = "EngineTower";
    auto& towers = object.add<EngineTower>();
    towers.TOWER_TEMPLATE = towerTemplates();
    towers.RadarLineTowerTemplate = towerRingTemplate();
    towers.CanvasMap = createObject("CanvasMap");
    towers.CanvasMap->add<Canvas>(Canvas::Space::World).sortingLayer = layer::worldCanvases;

    // Both panel fields are filled before the steps below, which dereference them at once.
    level.Panel_Down_Towers = addBuyBar(towers, hud);
    level.Panel_Right = addTowerPanel(towers, hud);
    placeTowerPanel(towers, level, hud);
    towers.ImageUIPanel = {level.Panel_Down_Towers->get<Image>(), level.Panel_Right->get<Image>()};
    return towers;
}

}  // namespace ember
