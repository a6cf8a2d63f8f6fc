/*
 * Settles a strip of pages on one page by gliding its content towards a stored target. The page
 * positions are measured first, by setting the scroll view to each page and reading where the
 * content lands. A drag suspends the glide, its end chooses a new target, and onFrame() carries
 * the content there. HorizontalScrollSnap handles pointer events itself, while
 * HorizontalScrollSnapPanel relies on calls to OnDrag() and DragEnd().
 */
#include "frontend/helpers/scroll_snap.h"

#include <limits>

#include "engine/scene/scene.h"

namespace ember {
namespace {

/// An only page lies in the middle.
void showPage(ScrollView& view, int page, int pageCount) {
    // Page 3 of 5 gives 2 / 4 = 0.5. A single page would divide zero by zero.
    view.setHorizontalNormalizedPosition(
        pageCount > 1 ? static_cast<float>(page - 1) / static_cast<float>(pageCount - 1) : 0.5f);
}

// Leaves the view on the last page, so the caller must show the page it wants afterwards.
std::vector<Vec3> measurePages(ScrollView& view, const Object& content, int pageCount) {
    std::vector<Vec3> positions;
    for (int page = 1; page <= pageCount; ++page) {
        showPage(view, page, pageCount);
        positions.push_back(content.localPosition3());
    }
    return positions;
}

/// One frame's move. Answers whether there is still a way to go.
bool glide(Object& content, Vec3 target, float speed) {
    // At speed 10 a frame of 0.02 seconds covers a fifth of the remaining way, so the glide slows
    // as it nears the target.
    content.setLocalPosition3(lerp(content.localPosition3(), target, speed * gameTime().delta()));
    return distance(content.localPosition3(), target) >= 0.001f;
}

}  // namespace

void HorizontalScrollSnap::Init() {
    isMove = true;
    PositionsList = measurePages(*ScrollRectObject, *ScreensContainer, Screens);
    showPage(*ScrollRectObject, StartingScreen, Screens);
    TargetPosition = FindClosestFrom(ScreensContainer->localPosition3());
}

Vec3 HorizontalScrollSnap::FindClosestFrom(Vec3 start) {
    // Copied because the loop overwrites currentItem.
    const int pageBefore = currentItem;
    Vec3 closest{0};
    float shortest = std::numeric_limits<float>::infinity();
    int page = 0;
    for (const Vec3 position : PositionsList) {
        ++page;
        const bool draggedRight = distance(normalized(start - position), Vec3(1, 0, 0)) < 1e-5f;
        // With three pages and page 2 current, page 2 is skipped, so a short drag still turns the
        // page. Page 1 stays eligible when the content lies to the right of it, and page 3 when it
        // does not.
        if (page == pageBefore && page != (draggedRight ? 1 : Screens)) continue;
        if (distance(start, position) >= shortest) continue;
        shortest = distance(start, position);
        closest = position;
        currentItem = page;
        callIfSet(SelectedItem, page);
    }
    return closest;
}

void HorizontalScrollSnap::OnEndDrag() {
    if (!ScrollRectObject->horizontal) return;
    TargetPosition = FindClosestFrom(ScreensContainer->localPosition3());
    isMove = true;
}

void HorizontalScrollSnap::turnPages(int count) {
    if (PositionsList.empty() || isDrag) return;
    // From page 4 of 5, a count of 3 stops at page 5.
    currentItem = std::clamp(currentItem + count, 1, Screens);
    TargetPosition = PositionsList.at(static_cast<std::size_t>(currentItem - 1));
    isMove = true;
    callIfSet(SelectedItem, currentItem);
}

void HorizontalScrollSnap::onPointerDown(const PointerEvent& event) {
    // The first pointer down owns the drag until it is lifted; others are ignored.
    if (isPress) return;
    isPress = true;
    PointerDragId = event.pointerId;
}

void HorizontalScrollSnap::onDrag(const PointerEvent& event) {
    if (!isPress || event.pointerId != PointerDragId) return;
    isDrag = true;
    isMove = false;
}

void HorizontalScrollSnap::onPointerUp(const PointerEvent& event) {
    if (event.pointerId != PointerDragId) return;
    isPress = false;
    if (std::exchange(isDrag, false)) OnEndDrag();
}

void HorizontalScrollSnap::onFrame() {
    if (isMove) isMove = glide(*ScreensContainer, TargetPosition, SpeedMove);
}

void HorizontalScrollSnapPanel::onStart() {
    constexpr float pageGap = 6;
    _scroll_rect = object().get<ScrollView>();
    _scroll_rect->inertia = false;
    _positions = measurePages(*_scroll_rect, *ScreensContainer, Screens);
    // The third page, for example, is shifted by 12.
    for (std::size_t i = 0; i < _positions.size(); ++i) _positions[i].x += pageGap * static_cast<float>(i);
    showPage(*_scroll_rect, StartingScreen, Screens);
    aimAtNearestPage();
}

void HorizontalScrollSnapPanel::onFrame() {
    if (_lerp) _lerp = glide(*ScreensContainer, _lerp_target, SpeedMove);
}

void HorizontalScrollSnapPanel::DragEnd() {
    if (_scroll_rect->horizontal) aimAtNearestPage();
}

void HorizontalScrollSnapPanel::aimAtNearestPage() {
    const Vec3 start = ScreensContainer->localPosition3();
    const auto nearest = std::ranges::min_element(_positions, {}, [&](Vec3 page) { return distance(start, page); });
    _lerp = true;
    _lerp_target = Vec3(0);
    if (nearest == _positions.end()) return;
    _lerp_target = *nearest;
    currentItem = static_cast<int>(nearest - _positions.begin()) + 1;
}

}  // namespace ember
