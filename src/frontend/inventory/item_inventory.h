#pragma once

#include <string>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace ember {

class Image;
class Label;

/// What a slot's or an item's definition says: "name", and each of its child elements.
using InventoryDefinition = OrderedMap<std::string, std::string>;

/// Reads "SizeX" and "SizeY", in cells. False when either is missing; a size that cannot be one throws.
bool readInventorySize(const InventoryDefinition& definition, int& sizeX, int& sizeY);

/// A thing in the inventory, which takes a rectangle of a slot's cells.
class ItemInventory : public Component {
public:
    static constexpr std::string_view DIRECTORY_SPRITE = "ImageInventory/";

    std::string ItemName;
    /// With `IndexX` and `IndexY`, where it was last placed. Empty and -1 until then.
    std::string SlotName;
    InventoryDefinition Dictionary_Data;
    int SizeX = 0, SizeY = 0;
    int IndexX = -1, IndexY = -1;
    /// The size of a cell on the screen.
    int IconWidth = 32, IconHeight = 32;
    Ref<Image> ImageItem;
    Ref<Label> LabelItem;
    Ref<Object> PanelLabelItem;

    /// Takes name, size and look from `Dictionary_Data`. False when that lacks a name or a size.
    bool Init();

    void ShowLabelItem();
    void HideLabelItem();
    /// Shows the sprite that the definition names under `key`, if it names one.
    void SetSpriteItem(std::string_view key);
    void SetImageSize(float coefficient);
};

}  // namespace ember
