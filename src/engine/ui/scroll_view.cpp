/*
 * Moves content within its parent by drag, wheel, glide and scroll bar. All of these end in
 * `moveContent`, which applies the limits and the enabled axes. A drag moves the content at once
 * and also adds up its movement, from which `onLateFrame` derives the speed for the glide after
 * release. The bar holds no position of its own: it reads the view's each frame.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace ember {

Rect ScrollView::viewport() const {
    return rectOf(*content->object().parent()).rect();
}

Rect ScrollView::contentBounds() const {
    const Placement placement = content->object().localPlacement();
    return {placement.point(content->rect().min), placement.point(content->rect().max)};
}

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 hidden = contentBounds().size() - viewport().size();
    const Vec2 passed = viewport().min - contentBounds().min;
    // With 200 of the content's height hidden and its bottom 50 below the viewport's, y is 0.25.
    // With nothing hidden, the answer is left and top, where `moveContent` puts small content.
    return {hidden.x > 0 ? passed.x / hidden.x : 0, hidden.y > 0 ? passed.y / hidden.y : 1};
}

void ScrollView::setNormalizedPosition(int axis, float position) {
    const float hidden = contentBounds().size()[axis] - viewport().size()[axis];
    Vec2 offset{0};
    offset[axis] = viewport().min[axis] - position * hidden - contentBounds().min[axis];
    velocity_[axis] = 0;
    moveContent(offset);
}

Vec2 ScrollView::visibleShare() const {
    // The viewport's size in the divisor caps the share at 1, and the 1 keeps the divisor from
    // being zero.
    return viewport().size() / glm::max(contentBounds().size(), glm::max(viewport().size(), Vec2(1)));
}

void ScrollView::moveContent(Vec2 offset) {
    if (clamped) {
        const Rect view = viewport();
        const Rect bounds = contentBounds();
        // Content smaller than the viewport ends up at its top left.
        offset.x = std::min(std::max(offset.x, view.max.x - bounds.max.x), view.min.x - bounds.min.x);
        // The limit applied last wins when both cannot hold: content 60 high at the bottom of a
        // viewport 100 high gets an offset of 40, which joins the top edges.
        offset.y = std::max(std::min(offset.y, view.min.y - bounds.min.y), view.max.y - bounds.max.y);
    }
    content->object().setLocalPosition(content->object().localPosition() + offset * Vec2(horizontal, vertical));
}

void ScrollView::onBeginDrag(const PointerEvent&) {
    isDragged_ = true;
    velocity_ = {};
}

void ScrollView::onDrag(const PointerEvent& event) {
    // `onDisable` clears the flag, so the rest of a drag that it interrupted is ignored.
    if (!isDragged_) return;
    const Placement view = content->object().parent()->placement();
    // The movement comes in pixels; taken from the viewport's origin into its own space, it
    // becomes interface units.
    const Vec2 offset = view.localPoint(view.origin + Vec3(event.delta, 0));
    draggedThisFrame_ += offset;
    moveContent(offset);
}

void ScrollView::onEndDrag(const PointerEvent&) {
    isDragged_ = false;
}

void ScrollView::onWheel(const PointerEvent& event) {
    const float step = event.wheelNotches * wheelStep;
    velocity_ = {};
    moveContent(vertical ? Vec2(0, -step) : Vec2(step, 0));
}

void ScrollView::onDisable() {
    isDragged_ = false;
    velocity_ = {};
}

void ScrollView::onLateFrame() {
    // Raised to the frame's seconds, this makes the glide lose speed alike at any frame rate.
    constexpr float speedKeptPerSecond = 0.05f;
    const float seconds = gameTime().realDelta();
    if (!content || seconds <= 0) return;

    // The sum is emptied each frame, so a pointer held still before release lets the speed die
    // down. At 60 frames a second, each frame takes a quarter of the new speed.
    if (isDragged_)
        velocity_ = lerp(velocity_, std::exchange(draggedThisFrame_, {}) / seconds, seconds * 15);
    else if (inertia && length(velocity_) > 1)
        velocity_ *= std::pow(speedKeptPerSecond, seconds);
    else
        velocity_ = {};
    // Also with no speed, since the content or the viewport may have changed size.
    moveContent(isDragged_ ? Vec2(0) : velocity_ * seconds);
}

void Scrollbar::onDrag(const PointerEvent& event) {
    const int axis = horizontal ? 0 : 1;
    const float share = view->visibleShare()[axis];
    if (share >= 1) return;

    const Rect track = rectOf(object()).worldBounds();
    const float along = (event.position[axis] - track.min[axis]) / track.size()[axis];
    // Puts the handle's middle under the pointer: with a share of 0.25, a press halfway along
    // gives (0.5 - 0.125) / 0.75 = 0.5. A share of 1, which would divide by zero, has returned
    // above.
    const float position = clamp01((along - share / 2) / (1 - share));
    horizontal ? view->setHorizontalNormalizedPosition(position) : view->setVerticalNormalizedPosition(position);
}

void Scrollbar::onLateFrame() {
    const int axis = horizontal ? 0 : 1;
    const float share = view->visibleShare()[axis];
    Vec2 from{0};
    Vec2 to{1};
    // Clamped because a view that is not `clamped` can be out of range. At position 1 with a share
    // of 0.25, the handle spans 0.75 to 1.
    from[axis] = clamp01(view->normalizedPosition()[axis]) * (1 - share);
    to[axis] = from[axis] + share;
    handle->setAnchors(from, to);
    handle->object().setActive(share < 1);
}

}  // namespace ember
