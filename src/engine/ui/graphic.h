#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ember {

class DrawList;

/// Where and how a canvas has a graphic drawn.
struct Brush {
    DrawList& list;
    /// From the object's space to pixels.
    Placement toPixels;
    Rect rect;
    /// The graphic's colour with all tints and fades applied.
    Color color;
};

/// Something that fills its object's rectangle and, if it is a raycast target, stops the pointer there.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = false;

    /// A second colour that multiplies `color`, and that the cross-fades move.
    Color fade() const { return fade_; }
    /// Ends any cross-fade.
    void setFade(Color fade);
    /// Moves the fade's alpha to a target, in real time.
    void crossFadeAlpha(float alpha, float seconds);
    /// Moves the fade's red, green and blue to a target's, in game time.
    void crossFadeColor(Color target, float seconds);

    Color shownColor() const { return color * fade_ * stateTint_; }
    virtual void draw(const Brush& brush) = 0;

private:
    friend class Control;

    Routine crossFade(Color target, float seconds, bool inRealTime);

    Color fade_;
    Color stateTint_;
    RoutineHandle crossFade_;
};

}  // namespace ember
