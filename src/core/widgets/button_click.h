#pragma once

#include <functional>

#include "engine/ui/pointer_events.h"

// Buttons that act on the press itself, not on the release, and only while `Btn` is interactable.

namespace ember {

class Button;
class Image;
class Label;

class ButtonClick : public Component, public PressHandler {
public:
    using ButtonClickAction = std::function<void()>;

    Ref<Button> Btn;
    ButtonClickAction btnClickAction1;

    void onPointerDown(const PointerEvent&) override;
};

/// A row of a list: it hands its number to its action. Whoever builds the row fills in its labels and images.
class ButtonClickParam : public Component, public PressHandler {
public:
    using ButtonClickAction = std::function<void(int)>;

    Ref<Image> ImgLeftTop, ImgLeftBottom;
    Ref<Button> Btn;
    Ref<ember::Label> Label, LabelBottom, LabelTop;
    int Param1 = 0;
    ButtonClickAction btnClickAction1;
    /// The row's second button.
    Ref<ButtonClickParam> ButtonClickOptions;

    void onPointerDown(const PointerEvent&) override;
};

}  // namespace ember
