/*
 * Carries an inventory item from slot to slot. Beginning a drag moves the item to the canvas and
 * lets the pointer pass through it, so that a DropInventory beneath can record itself as the
 * destination. Each move places the item under the pointer, and the end of the drag puts it into
 * the recorded slot or back into its old one. A set m_DraggingPlane marks a drag in progress, and
 * the manager's IsDragItem keeps hovering from switching labels meanwhile.
 */
#include "frontend/inventory/inventory_dragging.h"

#include "core/widgets/ignore_raycast.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "frontend/inventory/inventory_manager.h"

namespace ember {
namespace {

// A reference to the static itself, so it sees the manager once start-up has set it.
const Ref<InventoryManager>& inventory = InventoryManager::_InventoryManager;

}  // namespace

bool DropInventory::SetReceivingContent(const PointerEvent& event, DropInventory& receiver) {
    auto* item = event.dragged ? event.dragged->find<DragItemInventory>() : nullptr;
    if (item) item->dropInventory = receiver;
    return item != nullptr;
}

void DropInventory::onEnable() {
    if (containerImage) normalColor = containerImage->color;
}

void DropInventory::onPointerEnter(const PointerEvent& event) {
    if (SetReceivingContent(event, *this) && containerImage) containerImage->color = {0.8f, 1, 0.8f, 1};
}

void DropInventory::restoreColor() {
    if (containerImage) containerImage->color = normalColor;
}

void DragItemInventory::onCreate() {
    itemData = object().find<ItemInventory>();
}

void DragItemInventory::onPointerEnter(const PointerEvent&) {
    if (inventory && !inventory->IsDragItem) itemData->ShowLabelItem();
}

void DragItemInventory::onPointerExit(const PointerEvent&) {
    if (inventory && !inventory->IsDragItem) itemData->HideLabelItem();
}

void DragItemInventory::onBeginDrag(const PointerEvent& event) {
    const Canvas* canvas = FindInParents<Canvas>(&object());
    // Leaving here keeps m_DraggingPlane empty, which makes onDrag() and onEndDrag() do nothing.
    if (!inventory || !canvas) return;

    object().setParent(&canvas->object(), false);
    // The receiver under the item is to get the pointer.
    object().add<IgnoreRaycast>();
    m_DraggingPlane = rectOf(dragOnSurfaces ? object() : canvas->object());
    SetDraggedPosition(event);
    itemData->ShowLabelItem();
    itemData->SetSpriteItem("SpriteName2X");
    inventory->IsDragItem = true;
}

void DragItemInventory::onDrag(const PointerEvent& event) {
    if (m_DraggingPlane) SetDraggedPosition(event);
}

void DragItemInventory::SetDraggedPosition(const PointerEvent& event) {
    if (auto* surface = event.hit ? event.hit->find<RectTransform>() : nullptr; surface && dragOnSurfaces)
        m_DraggingPlane = surface;

    const Object& plane = m_DraggingPlane->object();
    // The pointer decides x and y; the plane lends only its depth and its turn.
    object().setPosition3({object().findAbove<Canvas>()->worldPointAt(event.position), plane.position3().z});
    object().setRotation(plane.rotation());
}

void DragItemInventory::onEndDrag(const PointerEvent&) {
    if (!inventory || !m_DraggingPlane) return;
    m_DraggingPlane = nullptr;

    putDown();
    for (IgnoreRaycast* filter : object().findAll<IgnoreRaycast>()) filter->destroyComponent();
    itemData->HideLabelItem();
    itemData->SetSpriteItem("SpriteName1X");
    inventory->IsDragItem = false;
}

void DragItemInventory::putDown() {
    const std::string previous = itemData->SlotName;
    const bool wasPlaced = inventory->CheckExistSlot(previous);
    // The receiver is kept when the pointer leaves it, so letting go between slots still chooses
    // the last one entered.
    const bool hasDestination =
        dropInventory && dropInventory->ReceivingContent && inventory->CheckExistSlot(dropInventory->object().name);
    if (!hasDestination) {
        // Its cells were never given up, so moving the object back is enough.
        if (wasPlaced) inventory->showInItsSlot(*itemData);
        return;
    }

    // Removal comes first so that the item's own cells count as free when it is dropped on the
    // slot it came from. If the destination has no room, the item returns to the first free place
    // of its old slot, which need not be the place it had.
    if (wasPlaced) inventory->RemoveItemFromSlot(previous, *itemData);
    if (inventory->AddItemToSlot(dropInventory->object().name, *itemData)) return;
    logInfo("возвращаем предмет {} на старый слот {}", object().name, previous);
    inventory->AddItemToSlot(previous, *itemData);
}

}  // namespace ember
