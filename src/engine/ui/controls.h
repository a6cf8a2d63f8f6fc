#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"

namespace ember {

class Graphic;
class Image;
class RectTransform;

/// What buttons, toggles and sliders share: they can be switched off, and show their state on a graphic.
class Control : public Component, public PressHandler, public HoverHandler {
public:
    /// A state's tint multiplies the face's colour; its sprite, where set, replaces the face's.
    struct Look {
        Color tint;
        Sprite sprite;
    };

    /// The graphic on the control's own object, unless set.
    Ref<Graphic> face;
    Look normal{{0.93f, 0.93f, 0.93f, 1}};
    Look hovered;
    Look pressed{{0.75f, 0.75f, 0.75f, 1}};
    Look disabled{{0.6f, 0.6f, 0.6f, 0.75f}};

    bool isInteractable() const { return interactable_; }
    void setInteractable(bool interactable);
    /// The face, when it is an image; throws otherwise.
    Image& image() const;

    void onEnable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

private:
    void showState();

    bool interactable_ = true;
    bool isHovered_ = false;
    bool isPressed_ = false;
};

class Button : public Control, public ClickHandler {
public:
    std::function<void()> onClick;

    void onPointerClick(const PointerEvent&) override {
        if (isInteractable()) callIfSet(onClick);
    }
};

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Whether a click may switch off the toggle that is on.
    bool allowsNone = false;

    void add(Toggle& toggle);
    /// The toggle that is on, or null.
    Toggle* active() const;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles_;
};

/// Whether setting a control's value also calls its handler.
enum class Notify { Yes, No };

class Toggle : public Control, public ClickHandler {
public:
    /// Shown while the toggle is on.
    Ref<Graphic> mark;
    /// Called on every change, whether by the player or by `setOn`.
    std::function<void(bool)> onChange;

    bool isOn() const { return on_; }
    void setOn(bool on, Notify notify = Notify::Yes);

    void onEnable() override;
    void onPointerClick(const PointerEvent& event) override;

private:
    friend class ToggleGroup;

    Ref<ToggleGroup> group_;
    bool on_ = false;
};

/// A horizontal slider; switched off, a progress bar. It moves the anchors of its fill and its handle, and the pointer
/// is measured along the handle's parent (or the fill's, or the slider itself).
class Slider : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fill, handle;
    /// Called on every change, whether by the player or by `setValue`.
    std::function<void(float)> onChange;

    float value() const { return value_; }
    void setValue(float value, Notify notify = Notify::Yes);

    void onEnable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    void showValue();

    float value_ = 0;
};

}  // namespace ember
