#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace ember {

class ButtonCollider;
class Image;
class Label;
class RectTransform;

/// What a tower shows on the map's canvas: its two progress rings, its labels and its tap area. The rings and the
/// labels may be missing.
class CanvasTower : public Component {
public:
    Ref<RectTransform> progressHellFireTransform, progressUpgradeTransform;
    Ref<Image> progressHellFireStatus, progressUpgradeStatus;
    Ref<Label> labelUpgrade, labelDamageLog;
    Ref<ButtonCollider> buttonCollider;

    /// Scales the rings, which are laid out for the largest footprint.
    void fitFootprint(float baseRadius);

    void showUpgrade(Color ringColor);
    void setUpgrade(int percentage, float fill);
    void fadeUpgrade(float seconds);
    void clearUpgrade();

    void setHellFireRing(float fill, bool isShown);
    /// Shows the ring, and moves its fill that many seconds' worth towards `fill`.
    void easeHellFireRing(float fill, float seconds);
};

}  // namespace ember
