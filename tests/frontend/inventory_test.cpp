/*
 * Writes item files into a temporary folder, loads the inventory scene from them, and checks where
 * the items are put and how they can be carried. writeItem() and the state file have to come
 * before open(), which reads them while the scene starts. placeOf() turns an item's slot and cell
 * into one string, so that a single comparison covers all three values.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/ui/ui.h"
#include "frontend/inventory/inventory_dragging.h"
#include "frontend/inventory/inventory_manager.h"
#include "scenes/workbench/workbench_scenes.h"
#include "support/test_engine.h"

namespace ember {
namespace {

/// The workbench's inventory (slots of 6 by 5, 4 by 2 and 3 by 1 cells) with items of the test's own.
struct Inventory : testing::Test {
    Inventory() {
        folders().data = data.path();
        makeFolder(library);
        registerWorkbenchScenes({});
    }

    // The sizes are text, so that a test can also write ones that are not numbers. The last
    // argument is put as it stands inside the item's element.
    void writeItem(const std::string& name, std::string_view sizeX, std::string_view sizeY,
                   std::string_view more = "") {
        writeFile(library / (name + ".xml"), fmt::format("<root><Item name='{}'><SizeX>{}</SizeX><SizeY>{}</SizeY>"
                                                         "<Rarity>Rare</Rarity>{}</Item></root>",
                                                         name, sizeX, sizeY, more));
    }

    void open() {
        world().loadScene("InventoryManager");
        game.frames(2);
    }

    // An item without a slot has an empty name and the cell -1 -1, which gives " -1 -1" with a
    // leading space.
    std::string placeOf(std::string_view name) {
        const auto& item = game.object(name).get<ItemInventory>();
        return fmt::format("{} {} {}", item.SlotName, item.IndexX, item.IndexY);
    }

    /// Straight there, so that no other slot is crossed on the way.
    void carry(std::string_view name, Vec2 target) {
        game.press(game.centreOf(name));
        game.moveTo(target);
        game.moveTo(target + 1.0f);
        game.release();
    }

    TempFolder data;
    // Built from data, which must therefore be declared above it. The two parts are joined as
    // plain text, with no separator added.
    std::filesystem::path library = data.path().string() + InventoryManager::DIRECTORY_PATH_TO_LIBRARY;
    TestEngine game;
};

TEST_F(Inventory, ItemsFillColumnsFirstInTheSlotThatTheStateNames) {
    writeItem("a", "2", "2");
    writeItem("b", "1", "1");
    writeItem("c", "2", "3");
    writeItem("d", "7", "1");
    writeItem("e", "1", "1");
    // Lists "e" twice, and the first entry decides. Items that the state does not mention go to
    // Slot_Inventary.
    writeFile(data / "InventoryState.xml", R"(<root><Item name="e" filename="e" slotname="Slot_Belt"/>
                                                    <Item name="e" filename="e" slotname="Slot_Weapon"/></root>)");
    open();
    EXPECT_EQ(placeOf("a"), "Slot_Inventary 0 0");
    EXPECT_EQ(placeOf("b"), "Slot_Inventary 0 2");
    // Three cells high, "c" cannot go below "b" in column 0, where two of the five rows are left.
    // In column 1 "a" takes rows 0 and 1, so it starts at row 2.
    EXPECT_EQ(placeOf("c"), "Slot_Inventary 1 2");
    // Seven cells are wider than the widest slot, so "d" gets no place, though the log still
    // counts it among the five.
    EXPECT_EQ(placeOf("d"), " -1 -1");
    EXPECT_EQ(placeOf("e"), "Slot_Belt 0 0");
    EXPECT_TRUE(logWatch().saw("Инвентарь загружен, кол-во предметов = 5"));
}

TEST_F(Inventory, ACarriedItemMovesWhereThereIsRoomAndTheStateRemembersIt) {
    writeItem("crate", "2", "2");
    open();
    carry("crate", game.centreOf("Slot_Weapon"));
    EXPECT_EQ(placeOf("crate"), "Slot_Weapon 0 0");
    // Two cells high, the crate does not fit the belt and returns to the slot it came from, not to
    // its first one.
    carry("crate", game.centreOf("Slot_Belt"));
    EXPECT_EQ(placeOf("crate"), "Slot_Weapon 0 0");

    // Loading the scene again reads the saved state; without it the crate would be back in
    // Slot_Inventary.
    InventoryManager::_InventoryManager->SaveState();
    open();
    EXPECT_EQ(placeOf("crate"), "Slot_Weapon 0 0");
}

TEST_F(Inventory, AnItemDroppedOnNoKnownSlotGoesBackAndCanBePickedUpAgain) {
    writeItem("cell", "1", "1");
    open();
    const Vec2 home = game.centreOf("cell");
    // Renamed after loading, so the drop lands on a slot whose name the inventory does not know.
    game.object("Slot_Belt").name = "Stranger";

    for (const Vec2 target : {Vec2(20, 20), game.centreOf("Stranger")}) {
        carry("cell", target);
        EXPECT_EQ(game.centreOf("cell"), home);
    }
    carry("cell", game.centreOf("Slot_Weapon"));
    EXPECT_EQ(placeOf("cell"), "Slot_Weapon 0 0");
}

TEST_F(Inventory, ABadSizeStopsTheStartAndLeavesTheItemsStill) {
    writeItem("a", "1", "1", "<SpriteName1X>../ui/logo</SpriteName1X>");
    // Zero, negative, far too large and not a number. "b" is written anew on each pass, while "a"
    // stays valid throughout.
    for (const char* size : {"0", "-2", "2000000000", "two"}) {
        writeItem("b", size, "1");
        open();
        EXPECT_TRUE(logWatch().takeErrors(size));
        EXPECT_FALSE(InventoryManager::_InventoryManager);
    }
    // The sound item is held up by the bad one as well: it has no sprite and cannot be carried
    // away.
    EXPECT_FALSE(game.object("a").get<ItemInventory>().ImageItem->sprite);
    carry("a", game.centreOf("Slot_Weapon"));
    EXPECT_EQ(placeOf("a"), "Slot_Inventary 0 0");
}

}  // namespace
}  // namespace ember
