#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ember {

class Button;
class Image;
class Label;
struct EventTrigger;
struct Shadow;

/// Gives a button its enabled, disabled and locked looks. Any of its parts may be missing.
class ButtonData : public Component {
public:
    Ref<Label> Label1, Label2;
    /// No look touches this one.
    Ref<Label> Label3;
    Ref<Shadow> ShadowEffect;
    Color Label1ColorEnable, Label2ColorEnable, Label1ColorDisable, Label2ColorDisable;
    /// The sprites of the icon, `img`, and of the face, `imgButton`.
    Sprite imageLock, imageEnable, imageButtonEnable, imageDisable, imageButtonDisable;
    Ref<Image> img, imgButton;
    Ref<Button> btn;
    bool isLock = false;
    /// The one on its own object, which is enabled and disabled with the button.
    Ref<EventTrigger> eventTrigger;

    /// Each does nothing when it was the last of the three to be called.
    void EnableButton();
    void DisableButton();
    void LockButton();
    void setButtonEnabled(bool enabled) { enabled ? EnableButton() : DisableButton(); }

    /// Only the appearance: the button responds as it did before.
    void EnableImageButton();
    void DisableImageButton();

    void onCreate() override;

private:
    enum class Look { None, Enabled, Disabled, Locked };

    /// False when it has that look already.
    bool changeTo(Look look);

    Look look_ = Look::None;
};

}  // namespace ember
