#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace ember {

/// Makes a strip settle on one of its pages. Any drag turns the page, however short it is. Pages count from 1.
class HorizontalScrollSnap : public Component, public PressHandler, public DragHandler {
public:
    using SelectedItemDelegate = std::function<void(int currentItem)>;

    /// Hears of every page that is the nearest so far during a search; the last call names the winner.
    SelectedItemDelegate SelectedItem;
    Ref<Object> ScreensContainer;
    int Screens = 1;
    int StartingScreen = 1;
    Ref<ScrollView> ScrollRectObject;
    /// Where the content lies for each page.
    std::vector<Vec3> PositionsList;
    Vec3 TargetPosition{0};
    bool isMove = false;
    float SpeedMove = 10;
    /// 0 before the first search.
    int currentItem = 0;
    bool isPress = false;
    int PointerDragId = 0;
    bool isDrag = false;

    void Init();
    /// Makes the page nearest to `start` the current one and answers its position. The page that is current counts only
    /// when `start` lies beyond it at an end of the strip.
    Vec3 FindClosestFrom(Vec3 start);
    void OnEndDrag();
    /// Moves on by a number of pages, as far as there are any: for those who would rather not drag.
    void turnPages(int count);

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onFrame() override;
};

/// A simpler snap, on the object of its scroll view: it goes to whichever page is nearest.
class HorizontalScrollSnapPanel : public Component {
public:
    Ref<Object> ScreensContainer;
    int Screens = 1;
    int StartingScreen = 1;
    float SpeedMove = 10;
    int currentItem = 0;

    void OnDrag() { _lerp = false; }
    void DragEnd();

    void onStart() override;
    void onFrame() override;

    // Nothing reads these.
    Ref<Object> TargetObject;
    std::string TargetMessage;

private:
    void aimAtNearestPage();

    std::vector<Vec3> _positions;
    Ref<ScrollView> _scroll_rect;
    Vec3 _lerp_target{0};
    bool _lerp = false;
};

}  // namespace ember
