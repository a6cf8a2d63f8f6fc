/*
 * Checks at the moment of the press whether the button is interactable, then runs the action, with
 * the current `Param1` for a row.
 */
#include "core/widgets/button_click.h"

#include "engine/ui/controls.h"

namespace ember {

void ButtonClick::onPointerDown(const PointerEvent&) {
    if (Btn && Btn->isInteractable()) callIfSet(btnClickAction1);
}

void ButtonClickParam::onPointerDown(const PointerEvent&) {
    if (Btn && Btn->isInteractable()) callIfSet(btnClickAction1, Param1);
}

}  // namespace ember
