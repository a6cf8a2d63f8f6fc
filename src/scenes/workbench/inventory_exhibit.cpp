/*
 * Sets up an inventory to try out: three slots of different sizes, a template for the items, and a
 * manager that is given the template and the text of the slots. Slots, cells and items share one
 * measure, cellSide, and are all laid out from the bottom left, so that an item can cover whole
 * cells.
 */
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "frontend/inventory/inventory_dragging.h"
#include "frontend/inventory/inventory_manager.h"
#include "scenes/skin.h"
#include "scenes/workbench/bench.h"

namespace ember {
namespace {

constexpr int cellSide = 64;

// Builds one item from the bare object of the template, which is why it sets its own layout first.
// The picture, the tip and its text are handed to ItemInventory as references.
void buildItem(Object& object) {
    rectOf(object).setLayout(Layout::at(anchor::bottomLeft, {}, Vec2(cellSide)));
    object.add<Image>(loadSprite("ui/bar")).raycastTarget = true;

    auto& item = object.add<ItemInventory>();
    item.IconWidth = item.IconHeight = cellSide;
    item.ImageItem = skin::addIcon(object, "Picture", Layout::fill(Insets::all(4)), "");
    // The tip's lower edge hangs on the item's upper one, 4 above it, so it doesn't cover the
    // picture.
    const Layout above{anchor::top, anchor::top, anchor::bottom, {0, 4}, {190, 56}};
    item.PanelLabelItem = skin::addImage(object, "Tip", above, "ui/tag").object();
    item.LabelItem = skin::addLabel(*item.PanelLabelItem, "Text", Layout::fill(Insets::all(6)), skin::body.sized(17));
    object.add<DragItemInventory>();
}

void addSlot(Object& canvas, const std::string& name, int columns, int rows, Vec2 centre) {
    constexpr float rim = 12;
    // The rim goes around the cells: 6 by 5 of them need 6 * 64 + 24 = 408 by 5 * 64 + 24 = 344.
    const Layout layout = Layout::centred(Vec2(columns, rows) * Vec2(cellSide) + 2 * rim, centre);
    Object& slot = skin::addPlate(canvas, name, layout, skin::Plate::Bar);
    Object& content = addRect(slot, "Content", Layout::at(anchor::bottomLeft, Vec2(rim), {}));
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            skin::addImage(content, "Cell", Layout::at(anchor::bottomLeft, Vec2(x, y) * Vec2(cellSide), Vec2(cellSide)),
                           "ui/well");

    auto& receiver = slot.add<DropInventory>();
    receiver.ReceivingContent = content;
    receiver.containerImage = slot.get<Image>();
}

// The centres line the slots up: the big one spans y -172 to 172, the weapons end at 96 + 76 = 172
// at the top and the belt at -128 - 44 = -172 at the bottom.
void buildInventory(const Bench& bench) {
    addSlot(bench.canvas, InventoryManager::SLOTNAME_INVENTARY, 6, 5, {-200, 0});
    addSlot(bench.canvas, "Slot_Weapon", 4, 2, {220, 96});
    addSlot(bench.canvas, "Slot_Belt", 3, 1, {220, -128});

    auto& inventory = createObject("Inventory").add<InventoryManager>();
    inventory.ItemInventoryTemplate = {"Item", buildItem};
    inventory.xml_InventorySlots = resources().textAsset("inventory/InventorySlots.xml");
    bench.addAction("Save", [&inventory] { inventory.SaveState(); });
}

}  // namespace

Exhibit inventoryExhibit() {
    return {"InventoryManager", "Drag the items from slot to slot", buildInventory};
}

}  // namespace ember
