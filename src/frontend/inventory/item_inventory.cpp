/*
 * Turns a definition, a map of string pairs, into an item that can be drawn. Init expects
 * Dictionary_Data to be filled beforehand and reads the size first, because SetImageSize computes
 * the rectangle from it. The sprite and the caption come from the same map.
 */
#include "frontend/inventory/item_inventory.h"

#include "engine/format/parse.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace ember {

bool readInventorySize(const InventoryDefinition& definition, int& sizeX, int& sizeY) {
    if (!definition.contains("SizeX") || !definition.contains("SizeY")) return false;

    const auto cells = [&](std::string_view key) {
        constexpr int mostCells = 256;
        const int count = toInt(lookUp(definition, key));
        if (count < 1 || count > mostCells)
            throw std::out_of_range(fmt::format("{} is {}, not 1 to {}", key, count, mostCells));
        return count;
    };
    // SizeX is assigned before SizeY is checked, so "2" and "0" leave sizeX at 2 when the second
    // call throws.
    sizeX = cells("SizeX");
    sizeY = cells("SizeY");
    return true;
}

bool ItemInventory::Init() {
    const std::string* name = findIn(Dictionary_Data, "name");
    if (!name || !readInventorySize(Dictionary_Data, SizeX, SizeY)) return false;

    ItemName = *name;
    IndexX = IndexY = -1;
    SetImageSize(1);
    LabelItem->text = ItemName + "\r\nRarity: " + lookUp(Dictionary_Data, "Rarity");
    HideLabelItem();
    SetSpriteItem("SpriteName1X");
    return true;
}

void ItemInventory::ShowLabelItem() {
    PanelLabelItem->setActive(true);
}

void ItemInventory::HideLabelItem() {
    PanelLabelItem->setActive(false);
}

void ItemInventory::SetSpriteItem(std::string_view key) {
    const std::string* value = findIn(Dictionary_Data, key);
    if (!value) return;
    // The name is a key of the atlases and never a path, so no item file can reach outside the folder.
    const std::string name = std::string(DIRECTORY_SPRITE) + *value;
    // A name that no atlas knows clears the picture, whereas a missing key returned above and kept
    // the former one.
    ImageItem->sprite = hasSprite(name) ? loadSprite(name) : nullptr;
}

void ItemInventory::SetImageSize(float coefficient) {
    // An item of 2 by 3 cells at 32 per cell and a coefficient of 1 becomes 64 by 96.
    rectOf(object()).setSizeDelta(Vec2(SizeX * IconWidth, SizeY * IconHeight) * coefficient);
}

}  // namespace ember
