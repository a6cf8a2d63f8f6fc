/*
 * Decides whether a tower may stand at a point of the map, and whether the pointer is over the
 * interface. The ground is a bitmap, copied from the level's data by `InitGridMap`, and `toGrid`
 * turns map points into its cells. `CheckSetTowerOnMap` combines ground, other towers, screen bars
 * and panels into one answer and shows it in the colour of the tower's radius.
 */
#include <algorithm>

#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level/engine_level.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

bool isUnderPointer(const Ref<Image>& panel) {
    return panel && panel->object().isActiveInHierarchy() &&
           rectOf(panel->object()).containsWorldPoint(input().mousePosition());
}

}  // namespace

void EngineTower::InitGridMap() {
    if (const TextAsset& grid = Managers::dataLevel->BinaryGrid)
        BitsGridByteArray.assign(grid.bytes().begin(), grid.bytes().end());
}

// Cells are packed row by row, eight to a byte, lowest bit first: with a `gridSide` of 100, (10,
// 2) is cell 210, which is bit 2 of byte 26. An empty array yields false for any cell.
bool EngineTower::CheckGridArray(float x, float y) const {
    const std::int64_t cell = truncateToInt(x) + std::int64_t{gridSide} * truncateToInt(y);
    return cell >= 0 && cell / 8 < std::ssize(BitsGridByteArray) && (BitsGridByteArray[cell / 8] >> cell % 8 & 1);
}

// The map's middle is its origin, the grid's is a corner: on a map 20 wide, x = -10 becomes 0.
Vec2 EngineTower::toGrid(Vec2 mapPoint) {
    return (Managers::dataLevel->MapSize / 2.0f + mapPoint) * cellsPerUnit;
}

// `ignored` keeps a tower from colliding with itself. Bases that just touch are allowed: radii 1
// and 1 at distance 2 fit.
bool EngineTower::canStand(Vec2 position, float baseRadius, const Tower* ignored) const {
    const auto overlaps = [&](const Tower* other) {
        return other != ignored && distance(other->VirtualPosition, position) < other->baseRadius() + baseRadius;
    };
    return isOnGround(toGrid(position), baseRadius * cellsPerUnit) && std::ranges::none_of(towers(), overlaps);
}

bool EngineTower::isOnGround(Vec2 centre, float radius) const {
    if (!CheckGridArray(centre.x, centre.y)) return false;
    float angle = 0;
    for (int point = 0; point < 8; ++point, angle += pi / 4) {
        const Vec2 rim = centre + radius * Vec2(std::cos(angle), std::sin(angle));
        // The bitmap index alone can't tell that x has left its row: x = -1 in row 2 would read
        // the last cell of row 1.
        const bool isOnGrid = std::min(rim.x, rim.y) >= 1 && std::max(rim.x, rim.y) <= gridSide;
        if (!isOnGrid || !CheckGridArray(rim.x, rim.y)) return false;
    }
    return true;
}

// Without a tower or a level the colour stays as it was.
bool EngineTower::CheckSetTowerOnMap(Tower* tower, bool isCheckPanel) {
    if (!tower || !Managers::dataLevel) return false;
    const bool fits = !(isCheckPanel && isPointerOverPanel()) &&
                      canStand(tower->VirtualPosition, tower->baseRadius(), tower) &&
                      !isUnderBar(tower->VirtualPosition, tower->baseRadius());
    tower->setTowerRadiusColor(fits ? Tower::radarSuccess : Tower::radarError);
    return fits;
}

// The base is tested as a square in pixels: radius 1.5 at 40 pixels per unit gives a side of 120.
bool EngineTower::isUnderBar(Vec2 position, float baseRadius) const {
    if (!barsOnScreen || !Managers::engineLevel || !Managers::engineLevel->CameraMain) return false;
    const Camera& camera = *Managers::engineLevel->CameraMain;
    const Rect footprint =
        Rect::around(camera.worldToScreen(position), Vec2(2 * baseRadius * camera.view().pixelsPerUnit));
    return std::ranges::any_of(barsOnScreen(), [&](const Rect& bar) { return bar.overlaps(footprint); });
}

bool EngineTower::isPointerOverPanel() const {
    return userData().EnableCanvasAnimate && isAnyPanelUnderPointer();
}

bool EngineTower::CheckContainsPanelWeapon(Vec2 /*cPoint*/) const {
    return userData().EnableCanvasAnimate && isWeaponBarUnderPointer();
}

bool EngineTower::isAnyPanelUnderPointer() const {
    return std::ranges::any_of(ImageUIPanel, isUnderPointer);
}

bool EngineTower::isWeaponBarUnderPointer() const {
    return std::ranges::any_of(ImageUIPanel, [](const Ref<Image>& panel) {
        return isUnderPointer(panel) &&
               (panel->object().name == "Panel_Strike" || panel->object().name == "Panel_Down_Towers");
    });
}

}  // namespace ember
