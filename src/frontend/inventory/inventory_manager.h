#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene/template.h"
#include "engine/storage/text_asset.h"
#include "frontend/inventory/item_inventory.h"

namespace ember {

class DropInventory;

/// A drag-and-drop inventory: named slots, each a grid of cells, and the items of a folder of files placed in them.
class InventoryManager : public Component {
public:
    static constexpr const char* NAME_ATTRIBUTES = "name";
    static constexpr const char* FILENAME_ATTRIBUTES = "filename";
    static constexpr const char* SLOTNAME_ATTRIBUTES = "slotname";
    /// Where an item goes that the state file does not mention.
    static constexpr const char* SLOTNAME_INVENTARY = "Slot_Inventary";
    static constexpr const char* INVENTARY_STATE_FILENAME = "InventoryState.xml";
    static constexpr const char* ITEM_TAG = "Item";
    static constexpr const char* SLOT_TAG = "Slot";
    /// Below the data folder.
    static constexpr const char* DIRECTORY_PATH_TO_LIBRARY = "/Scripts/Other/Inventory/xml/ItemsLibrary/";

    struct SlotInventory {
        /// In the order in which they were placed.
        std::vector<Ref<ItemInventory>> Items;
        InventoryDefinition Dictionary_Data;
        /// By x, then y: 0 is a free cell and 1 a taken one.
        std::vector<std::vector<int>> InventoryArray;
        int SizeX = 0, SizeY = 0;
        Ref<DropInventory> dropInventory;

        /// Takes its size from `Dictionary_Data` and finds its receiver in the scene. False without either.
        bool Init();
        bool hasRoom(const ItemInventory& item, int x, int y) const;
    };

    /// From an item file's name without its extension to the slot that holds its items.
    using State = OrderedMap<std::string, std::string>;

    /// The running inventory; empty until its start-up has succeeded.
    static inline Ref<InventoryManager> _InventoryManager;

    Template ItemInventoryTemplate;
    TextAsset xml_InventorySlots;
    bool IsDragItem = false;
    OrderedMap<std::string, SlotInventory> Dictionary_Slots;

    bool CheckExistSlot(std::string_view slotName) const { return Dictionary_Slots.contains(slotName); }
    /// Places the item in the first free place: the one with the lowest x, and there the lowest y.
    bool AddItemToSlot(const std::string& slotName, ItemInventory& itemData);
    bool RemoveItemFromSlot(const std::string& slotName, ItemInventory& itemData);
    /// Moves the item's object to the place that it has in its slot.
    void showInItsSlot(ItemInventory& itemData);

    bool LoadSlotsData();
    bool LoadItems();
    void LoadState(State& state);
    bool SaveState();

    void onStart() override;

private:
    SlotInventory* findSlot(const std::string& slotName);
};

}  // namespace ember
