#pragma once

#include "engine/ui/rect_transform.h"

namespace ember {

/// Places a row of buttons in the world, a fixed distance from the view's right edge.
class DownMenuButtonsAutoResize : public Component {
public:
    Ref<Object> myTransform;

    void onStart() override;
};

/// A panel in the world that is hidden by moving it back in depth. It starts as shown.
class SettingPanel : public Component {
public:
    Ref<Object> myTransform;
    bool isEnable = true;

    void Show() { setShown(true); }
    void Hide() { setShown(false); }

    void onStart() override { myTransform = object(); }

private:
    virtual float restingX() const;
    void setShown(bool shown);
};

/// The same, and every move also brings it to the view's right edge.
class RightPanel : public SettingPanel {
    float restingX() const override;
};

/// Keeps the screen's size in pixels and its proportions at hand.
class PanelAutoResize : public Component {
public:
    float width = 0;
    float height = 0;
    float scalePr = 0;
    float scale1 = 0;

    void onFrame() override;
};

/// Keeps a panel clear of a display's notch.
class SetCanvasBounds : public Component {
public:
    Ref<RectTransform> panel;
    Rect lastSafeArea;
    Rect defaultArea;

    void onStart() override { defaultArea = panel->rect(); }
    void onFrame() override;
};

}  // namespace ember
