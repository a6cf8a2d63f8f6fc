/*
 * Keeps each slot's grid of cells in step with the list of items placed there. Start-up loads the
 * slots before the items, because an item can only be placed in a slot that exists. Adding
 * searches the grid, marks the cells, records the place in the item and moves its object there.
 * Removing relies on that recorded place to free the same cells, so IndexX, IndexY and SlotName
 * must not be changed elsewhere while an item is placed.
 */
#include "frontend/inventory/inventory_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "frontend/inventory/inventory_dragging.h"

namespace ember {

void InventoryManager::onStart() {
    if (!LoadSlotsData()) logError("ERROR LoadSlotsData");
    if (!LoadItems()) logError("ERROR LoadItemsToSlot");
    _InventoryManager = this;
}

bool InventoryManager::SlotInventory::Init() {
    if (!readInventorySize(Dictionary_Data, SizeX, SizeY)) return false;

    if (const Object* receiver = world().findByName(lookUp(Dictionary_Data, NAME_ATTRIBUTES)))
        dropInventory = receiver->find<DropInventory>();
    // A slot without a receiver is refused, because showInItsSlot() uses the receiver without a
    // check.
    if (!dropInventory) {
        logError("ERROR Объект dropInventory не найден");
        return false;
    }
    // SizeX columns of SizeY cells, all 0 and therefore free.
    InventoryArray.assign(SizeX, std::vector<int>(SizeY));
    return true;
}

bool InventoryManager::SlotInventory::hasRoom(const ItemInventory& item, int x, int y) const {
    // The bounds come first, since the loops index the grid unchecked. In a slot 4 cells wide, an
    // item 2 cells wide fits at x = 2 but not at x = 3, as 3 + 2 exceeds 4.
    if (x + item.SizeX > SizeX || y + item.SizeY > SizeY) return false;
    for (int i = 0; i < item.SizeX; ++i)
        for (int j = 0; j < item.SizeY; ++j)
            if (InventoryArray[x + i][y + j] != 0) return false;
    return true;
}

InventoryManager::SlotInventory* InventoryManager::findSlot(const std::string& slotName) {
    SlotInventory* slot = findIn(Dictionary_Slots, slotName);
    if (!slot) logWarning("ERROR такого слота нету {}", slotName);
    return slot;
}

bool InventoryManager::AddItemToSlot(const std::string& slotName, ItemInventory& itemData) {
    SlotInventory* slot = findSlot(slotName);
    if (!slot) return false;

    // In an empty grid of 3 by 2, items of one cell go to (0, 0), (0, 1) and then (1, 0).
    for (int x = 0; x < slot->SizeX; ++x) {
        for (int y = 0; y < slot->SizeY; ++y) {
            if (!slot->hasRoom(itemData, x, y)) continue;
            for (int i = 0; i < itemData.SizeX; ++i)
                std::fill_n(slot->InventoryArray[x + i].begin() + y, itemData.SizeY, 1);
            slot->Items.emplace_back(itemData);
            // The place and the slot's name must be set before showInItsSlot(), which reads them
            // from the item.
            itemData.IndexX = x;
            itemData.IndexY = y;
            itemData.SlotName = slotName;
            showInItsSlot(itemData);
            logInfo("Добавляем предмет {} в стол {}", itemData.object().name, slotName);
            return true;
        }
    }
    logInfo("ERROR свободная ячейка не найдена");
    return false;
}

void InventoryManager::showInItsSlot(ItemInventory& itemData) {
    Object& item = itemData.object();
    item.setParent(lookUp(Dictionary_Slots, itemData.SlotName).dropInventory->ReceivingContent.get(), false);
    // With an IconWidth of 50, an item at IndexX 2 lies at x = 100.
    item.setLocalPosition3({itemData.IndexX * itemData.IconWidth, itemData.IndexY * itemData.IconHeight, 0});
}

bool InventoryManager::RemoveItemFromSlot(const std::string& slotName, ItemInventory& itemData) {
    SlotInventory* slot = findSlot(slotName);
    if (!slot) return false;
    const std::string& itemName = itemData.object().name;
    const auto held = std::ranges::find(slot->Items, Ref(itemData));
    if (held == slot->Items.end()) {
        logWarning("ERROR такого предмета в слоту нету {}", itemName);
        return false;
    }

    for (int x = itemData.IndexX; x < itemData.IndexX + itemData.SizeX; ++x) {
        for (int y = itemData.IndexY; y < itemData.IndexY + itemData.SizeY; ++y) {
            if (x < 0 || y < 0 || x >= slot->SizeX || y >= slot->SizeY) {
                logWarning("ERROR выход на пределы массива slotName = {} itemData = {}", slotName, itemName);
                return false;
            }
            slot->InventoryArray[x][y] = 0;
        }
    }
    slot->Items.erase(held);
    logInfo("Удален предмет {} из слота {}", itemName, slotName);
    return true;
}

}  // namespace ember
