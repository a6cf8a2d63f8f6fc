/*
 * Shows a tower's upgrade label and its upgrade and hell-fire rings, and skips those that are
 * missing. showUpgrade switches the upgrade display on, setUpgrade only fills it, and clearUpgrade
 * switches it off.
 */
#include "towers/visuals/canvas_tower.h"

#include <string>

#include "core/engine_define.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace ember {
namespace {

void reveal(Graphic* graphic, Color color) {
    // A graphic already on keeps its colour, so repeated calls do not undo a fade.
    if (!graphic || graphic->isEnabled()) return;
    graphic->color = color;
    graphic->setEnabled(true);
}

void fadeOut(Graphic* graphic, float seconds) {
    // Takes a share of what is left: at 0.02 seconds the alpha goes from 1 to 0.9, then 0.81.
    if (graphic) graphic->color.a = lerp(graphic->color.a, 0, seconds * 5);
}

}  // namespace

void CanvasTower::fitFootprint(float baseRadius) {
    // A base 1.5 times the minimum turns a ring 40 high into one of 60.
    for (RectTransform* ring : {progressUpgradeTransform.get(), progressHellFireTransform.get()})
        if (ring) ring->setSizeDelta(Vec2(baseRadius / EngineDefine::MIN_TOWER_BASE_RADIUS * ring->size().y));
}

void CanvasTower::showUpgrade(Color ringColor) {
    reveal(labelUpgrade.get(), Color::white());
    reveal(progressUpgradeStatus.get(), ringColor);
}

void CanvasTower::setUpgrade(int percentage, float fill) {
    if (labelUpgrade) labelUpgrade->text = std::to_string(percentage) + "%";
    if (progressUpgradeStatus) progressUpgradeStatus->fillAmount = fill;
}

void CanvasTower::fadeUpgrade(float seconds) {
    fadeOut(labelUpgrade.get(), seconds);
    fadeOut(progressUpgradeStatus.get(), seconds);
}

void CanvasTower::clearUpgrade() {
    if (labelUpgrade) {
        labelUpgrade->text.clear();
        labelUpgrade->setEnabled(false);
    }
    if (progressUpgradeStatus) {
        progressUpgradeStatus->fillAmount = 0;
        progressUpgradeStatus->setEnabled(false);
    }
}

void CanvasTower::setHellFireRing(float fill, bool isShown) {
    if (!progressHellFireStatus) return;
    progressHellFireStatus->fillAmount = fill;
    progressHellFireStatus->setEnabled(isShown);
}

void CanvasTower::easeHellFireRing(float fill, float seconds) {
    // Closes part of the gap per call: at 0.02 seconds, a fill of 0.5 heading for 1 moves to 0.6.
    if (progressHellFireStatus) setHellFireRing(lerp(progressHellFireStatus->fillAmount, fill, seconds * 10), true);
}

}  // namespace ember
