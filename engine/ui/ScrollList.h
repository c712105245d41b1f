#pragma once
// A scrolling view: its rectangle is the viewport (drawn children are clipped to it) and its content
// child moves under it when dragged, held within its limits, gliding a little after release.
//
// With `isSnapping` (horizontal lists) the active children of the content are items: after a drag the
// list settles with the nearest item centred (a quick flick moves on by one), `currentIndex()` names it
// and `onItemChanged` reports a change. The list then scrolls between the first and the last item centred.
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIPointerTarget.h"

namespace engine {

class GameObject;
class UIRect;

class ScrollList : public UIBehaviour, public UIPointerTarget {
public:
    ScrollList();
    GameObject* content = nullptr;  // default: the child named "Content", else the first child
    bool isHorizontal = false, isVertical = true;
    bool isInertial = true;
    float decelerationRate = 0.135f;  // share of the gliding speed left after one second
    bool isSnapping = false;
    float snapRate = 12;      // per second: how fast the list closes on the item it snaps to
    float flickSpeed = 1500;  // canvas units per second; a faster release moves on by one item
    bool isClipping = true;
    UIEvent<int> onItemChanged;

    // Snapping lists: the item nearest the viewport's centre (-1 without items).
    int currentIndex() const;
    int itemCount() const;
    // Centres item `index` (clamped), gliding there unless `animate` is false.
    void SnapTo(int index, bool animate = true);
    bool isMoving() const { return isDragging_ || isSnapMoving_ || velocity_.x != 0 || velocity_.y != 0; }
    // Where the content sits: 0 at the start (left or top) .. 1 at the end, per axis.
    Vec2 normalizedPosition() const;
    // Moves the content by screen pixels, held within the limits; returns the move made.
    Vec2 ScrollBy(Vec2 deltaPx);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool TakesDrag(Vec2 deltaPx) const override;
    void OnUIBeginDrag(Vec2 px) override;
    void OnUIDrag(Vec2 px) override;
    void OnUIEndDrag(Vec2 px) override;

private:
    UIRect* contentRect() const;
    // The allowed further shift of the content, per axis, in pixels: [lo, hi].
    void Limits(Vec2& lo, Vec2& hi) const;
    float ItemCentreX(int index) const;  // pixels; NaN when there is no such item
    int NearestItem(float shiftPx) const;
    void ReportItem(int index);

    Vec2 lastPx_{}, velocity_{};  // pixels per second
    double lastMoveTime_ = 0;
    bool isDragging_ = false, isSnapMoving_ = false;
    int snapTarget_ = -1, reportedIndex_ = -1;
};

}  // namespace engine
