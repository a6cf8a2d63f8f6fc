#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_events.h"

namespace ember {

class Image;
class ItemInventory;
class RectTransform;

/// Receives the items that are dragged onto a slot. Its object bears the slot's name.
class DropInventory : public Component, public DropHandler, public HoverHandler, public DragHandler {
public:
    /// The parent of the slot's items; its origin is the corner of cell (0, 0).
    Ref<Object> ReceivingContent;
    /// Lights up under a dragged item; may be unset.
    Ref<Image> containerImage;
    Color normalColor;

    /// Makes `receiver` the destination of the dragged item. False when no item is being dragged.
    static bool SetReceivingContent(const PointerEvent& event, DropInventory& receiver);

    void onEnable() override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent&) override { restoreColor(); }
    void onDrop(const PointerEvent&) override { restoreColor(); }
    /// Keeps a drag on empty cells from reaching whatever lies behind the slot.
    void onDrag(const PointerEvent&) override {}

private:
    void restoreColor();
};

/// Lets the player carry an item from slot to slot. Without a running inventory it does nothing.
class DragItemInventory : public Component, public HoverHandler, public DragHandler {
public:
    Ref<ItemInventory> itemData;
    /// The receiver that the item was last carried over.
    Ref<DropInventory> dropInventory;
    /// The item takes on the turn of whatever it is carried over.
    bool dragOnSurfaces = true;
    /// Set for as long as a drag lasts.
    Ref<RectTransform> m_DraggingPlane;

    void SetDraggedPosition(const PointerEvent& event);

    template <class T>
    static T* FindInParents(const Object* object) {
        return object ? object->findAbove<T>() : nullptr;
    }

    void onCreate() override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

private:
    void putDown();
};

}  // namespace ember
