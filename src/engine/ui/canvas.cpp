/*
 * Draws a tree of interface objects from the root down, and finds the one under a pointer by
 * walking the same tree backwards, so that what is drawn last is hit first. A canvas enters the
 * event system's list when it is constructed and leaves it when it is destroyed, so that system
 * must be there both times. The event system calls `fitToScreen` before it handles input and
 * `hitTest` while it does. Drawing hands placement and alpha down from parent to child.
 */
#include "engine/ui/canvas.h"

#include <ranges>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace ember {
namespace {

template <class T>
T* findLive(const Object& object) {
    T* component = object.find<T>();
    return component && component->isLive() ? component : nullptr;
}

bool letsPointerThrough(const Object& object, Vec2 screenPoint) {
    if (const auto* group = findLive<CanvasGroup>(object); group && !group->takesPointer) return true;
    return std::ranges::any_of(object.components(), [&](const auto& component) {
        const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
        return filter && component->isLive() && !filter->takesPointerAt(screenPoint);
    });
}

Object* hitTestBranch(Object& branch, Vec2 worldPoint, Vec2 screenPoint) {
    if (!branch.isActive()) return nullptr;
    const auto isInside = [&] { return rectOf(branch).containsWorldPoint(worldPoint); };
    // Without a `Clip`, children may reach beyond this rectangle and still be hit, so only a
    // clipped branch can be given up this early.
    if (findLive<Clip>(branch) && !isInside()) return nullptr;

    Object* hit = nullptr;
    for (Object* child : branch.children() | std::views::reverse)
        if ((hit = hitTestBranch(*child, worldPoint, screenPoint))) break;
    if (const auto* graphic = findLive<Graphic>(branch); !hit && graphic && graphic->raycastTarget && isInside())
        hit = &branch;
    // Asked after the children, so a group or filter that lets the pointer through drops their
    // hits as well. The caller then goes on to the sibling drawn before this one.
    return hit && !letsPointerThrough(branch, screenPoint) ? hit : nullptr;
}

}  // namespace

Canvas::Canvas(Space space) : space_(space) {
    if (space == Space::Screen) sortingLayer = screenLayer;
    eventSystem().canvases_.push_back(this);
}

Canvas::~Canvas() {
    std::erase(eventSystem().canvases_, this);
}

Object& createCanvas(std::string name, int sortingOrder) {
    Object& root = createObject(std::move(name));
    auto& canvas = root.add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.fitToScreen();
    return root;
}

void Canvas::fitToScreen() {
    if (space_ != Space::Screen || fittedTo_ == screen().size) return;
    fittedTo_ = screen().size;
    // The smaller ratio keeps the rectangle from falling below the reference size: a screen of
    // 1920 by 1200 gives min(1.5, 1.67) = 1.5, hence a rectangle of 1280 by 800 centred at pixel
    // (960, 600).
    const float scale = std::min(fittedTo_.x / referenceSize.x, fittedTo_.y / referenceSize.y);
    object().setLocalScale(scale);
    rectOf(object()).setLayout(Layout::centred(fittedTo_ / scale, fittedTo_ / 2.0f));
}

Vec2 Canvas::worldPointAt(Vec2 screenPoint) const {
    const Camera* camera = space_ == Space::World ? Camera::main() : nullptr;
    return camera ? camera->screenToWorld(screenPoint) : screenPoint;
}

Object* Canvas::hitTest(Vec2 screenPoint) const {
    return isLive() ? hitTestBranch(object(), worldPointAt(screenPoint), screenPoint) : nullptr;
}

bool Canvas::liesUnder(const Canvas& other) const {
    return std::pair(sortingLayer, sortingOrder) < std::pair(other.sortingLayer, other.sortingOrder);
}

void Canvas::draw(DrawList& list, const View& view) {
    const Placement outer = object().parent() ? object().parent()->placement() : Placement{};
    drawBranch(object(), list, space_ == Space::World ? view.toPixels(outer) : outer, 1);

    // The brushes still hold the placement and colour found during the walk. The graphics are
    // plain pointers, so the list is emptied before the call ends.
    for (const auto& [graphic, brush] : heldBack_) graphic->draw(brush);
    heldBack_.clear();
}

void Canvas::drawBranch(const Object& branch, DrawList& list, const Placement& parentToPixels, float alpha) {
    if (!branch.isActive()) return;
    if (const auto* group = findLive<CanvasGroup>(branch)) alpha *= group->alpha;
    // Alphas multiply on the way down: 0.5 within 0.5 gives 0.25. At 0 the whole branch is
    // skipped, children included.
    if (alpha <= 0) return;

    const Placement toPixels = parentToPixels * branch.localPlacement();
    const auto* rect = branch.find<RectTransform>();
    if (auto* graphic = findLive<Graphic>(branch); graphic && rect) {
        const Color color = graphic->shownColor();
        const Brush brush{list, toPixels, rect->rect(), color.withAlpha(color.a * alpha)};
        // Hundreds of small displays would otherwise each switch between the sprites' texture and the glyphs'.
        if (space_ == Space::World && dynamic_cast<Label*>(graphic))
            heldBack_.emplace_back(graphic, brush);
        else if (brush.color.a > 0)
            graphic->draw(brush);
    }

    // The clip begins after the object's own graphic, which is therefore not cut, and ends before
    // the next sibling is drawn.
    const bool clips = rect && findLive<Clip>(branch);
    if (clips) list.pushClip({toPixels.point(rect->rect().min), toPixels.point(rect->rect().max)});
    for (const Object* child : branch.children()) drawBranch(*child, list, toPixels, alpha);
    if (clips) list.popClip();
}

}  // namespace ember
