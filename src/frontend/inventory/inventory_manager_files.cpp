/*
 * Reads and writes the inventory's XML. Slots come from a text asset and items from a folder of
 * files, while the state file tells which slot each file's items belong in. LoadItems() reads the
 * state first and places each item through AddItemToSlot(), so LoadSlotsData() must have run
 * before it. SaveState() writes the three attributes that LoadState() requires, and the item
 * object's name links a record to its file.
 */
#include <sstream>

#include "engine/format/xml.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "frontend/inventory/inventory_manager.h"

namespace ember {
namespace {

std::filesystem::path stateFile() {
    return folders().data / InventoryManager::INVENTARY_STATE_FILENAME;
}

/// The elements of that name that lie directly in a "root" element.
std::vector<pugi::xml_node> entriesOf(const pugi::xml_document& document, const char* tag) {
    std::vector<pugi::xml_node> entries;
    for (const auto& root : document.select_nodes("//root"))
        for (const pugi::xml_node entry : root.node().children(tag)) entries.push_back(entry);
    return entries;
}

/// Reads a slot's or an item's definition as far as its first empty value, and answers the key of that value.
std::optional<std::string> readUpToEmptyValue(pugi::xml_node entry, InventoryDefinition& definition) {
    const auto take = [&](const char* key, const std::string& value) {
        if (!value.empty()) insertNew(definition, key, value);
        return !value.empty();
    };
    constexpr const char* nameKey = InventoryManager::NAME_ATTRIBUTES;
    // The name is read first, so a definition that is still empty after a failure means that the
    // name itself was missing its value. LoadItems() chooses its error message by this.
    if (!take(nameKey, requiredAttribute(entry, nameKey))) return nameKey;
    for (const pugi::xml_node field : childElements(entry))
        if (!take(field.name(), textOf(field))) return field.name();
    return std::nullopt;
}

}  // namespace

bool InventoryManager::LoadSlotsData() {
    const pugi::xml_document document = parseXml(xml_InventorySlots.text(), xml_InventorySlots.name());
    for (const pugi::xml_node entry : entriesOf(document, SLOT_TAG)) {
        SlotInventory slot;
        // An empty value ends the whole load, whereas a slot that fails Init() is merely left out.
        if (readUpToEmptyValue(entry, slot.Dictionary_Data)) return false;
        if (slot.Init()) insertNew(Dictionary_Slots, entry.attribute(NAME_ATTRIBUTES).value(), std::move(slot));
    }
    return !Dictionary_Slots.empty();
}

bool InventoryManager::LoadItems() {
    State state;
    LoadState(state);

    int count = 0;
    // The pieces are joined as strings because the constant begins with a slash: the path operator
    // / would take it as a rooted path and drop the data folder.
    for (const auto& file : listFiles(folders().data.string() + DIRECTORY_PATH_TO_LIBRARY, ".xml")) {
        const pugi::xml_document document = parseXml(readFile(file), file.string());
        if (!document.select_node("//root")) {
            logError("ERROR тег root не найден");
            return false;
        }
        for (const pugi::xml_node entry : entriesOf(document, ITEM_TAG)) {
            auto& item = instantiate(ItemInventoryTemplate).get<ItemInventory>();
            // The file's stem, not the entry's name, is the key into the state: items from
            // sword.xml are all called "sword" and share one slot.
            item.object().name = file.stem();
            if (const auto empty = readUpToEmptyValue(entry, item.Dictionary_Data)) {
                if (item.Dictionary_Data.empty())
                    logError("ERROR атрибут name у тега Item не найден");
                else
                    logError("ERROR значение переменной {} пустое", *empty);
                return false;
            }
            if (!item.Init()) continue;

            const std::string* slotName = findIn(state, item.object().name);
            AddItemToSlot(slotName ? *slotName : SLOTNAME_INVENTARY, item);
            // Counts the items that were set up, whatever AddItemToSlot() answered.
            ++count;
        }
    }

    if (count > 0) logInfo("Инвентарь загружен, кол-во предметов = {}", count);
    return count > 0;
}

void InventoryManager::LoadState(State& state) {
    // Without a state file the state stays empty, and LoadItems() sends each item to the default
    // slot.
    if (!std::filesystem::exists(stateFile())) return;

    const pugi::xml_document document = parseXml(readFile(stateFile()), stateFile().string());
    for (const pugi::xml_node entry : entriesOf(document, ITEM_TAG)) {
        const std::string name = requiredAttribute(entry, NAME_ATTRIBUTES);
        const std::string fileName = requiredAttribute(entry, FILENAME_ATTRIBUTES);
        const std::string slotName = requiredAttribute(entry, SLOTNAME_ATTRIBUTES);
        // An incomplete record is skipped. Of two records for the same file the first wins, since
        // try_emplace leaves an existing entry as it is.
        if (name.empty() || fileName.empty() || slotName.empty())
            logWarning("текущая запись состояние предмета пустая или не заполнена");
        else if (!state.try_emplace(fileName, slotName).second)
            logWarning("дублирование предмета с именем {}", fileName);
    }
}

bool InventoryManager::SaveState() {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("root");
    // Only items held by a slot are written, and their cells are not. The next load therefore
    // places them anew, in the order in which the files are listed.
    for (const auto& [slotName, slot] : Dictionary_Slots) {
        for (const auto& item : slot.Items) {
            const pugi::xml_node entry = root.append_child(ITEM_TAG);
            addAttribute(entry, NAME_ATTRIBUTES, item->ItemName);
            addAttribute(entry, FILENAME_ATTRIBUTES, item->object().name);
            addAttribute(entry, SLOTNAME_ATTRIBUTES, slotName);
        }
    }
    std::ostringstream text;
    document.save(text, "  ");
    writeFile(stateFile(), text.str());
    return true;
}

}  // namespace ember
