#pragma once
// The rectangle of a user-interface object, placed inside its parent's rectangle.
//
// Canvas units, y up. Anchors are fractions of the parent rectangle (0, 0 = bottom left): with both
// anchors at one point the rectangle has the size `sizeDelta` and its pivot sits `anchoredPosition`
// away from that point; with anchors apart it stretches with the parent, `sizeDelta` adding to the
// anchored span. The object's local scale scales the rectangle about its pivot; its position and
// rotation are not used. A rectangle moves its object onto the layer "UI" unless it was given another.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas;
class LayoutGroup;
class ScrollList;
class UIGraphic;
class UISelectable;

class UIRect : public Component {
public:
    UIRect();
    ~UIRect() override;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 p);
    void SetSizeDelta(Vec2 d);
    // Anchors at one point with the given size, placed `position` from it.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    // Covers the whole parent rectangle (anchors 0..1, no offsets).
    void Stretch();
    // Edges' distances from the anchored span: left-bottom and right-top, as in a stretched layout.
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

    // As of the latest layout (brought up to date first): the rectangle in screen pixels (y down)
    // and its size in its own units.
    Rect screenRect() const;
    Vec2 size() const;
    // Screen pixels per unit of this rectangle (canvas scale times the local scales on the way).
    Vec2 pixelScale() const;
    bool ContainsScreenPoint(Vec2 px) const { return screenRect().Contains(px); }
    // Moves the rectangle by screen pixels (changes anchoredPosition).
    void MoveByPixels(Vec2 deltaPx);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The layout pass, by the user-interface system.
    void Layout(const Rect& parentPx, Vec2 parentPixelScale);
    void LayoutAsCanvas(const Rect& screenPx, float scale);
    const Rect& laidOutRect() const { return rectPx_; }
    Vec2 laidOutScale() const { return scale_; }
    Vec2 laidOutSize() const { return size_; }
    Vec2 parentPixelScale() const { return parentScale_; }
    // Fields set by a layout group; they do not ask for another layout.
    void ArrangeBy(Vec2 anchor, Vec2 anchoredPosition, Vec2 sizeDelta);
    void FitSize(int axis, float size, float parentSize);

    // The user-interface parts on this object, registered while they are enabled.
    const std::vector<UIGraphic*>& graphics() const { return graphics_; }
    UISelectable* selectable() const { return selectable_; }
    ScrollList* scrollList() const { return scrollList_; }
    LayoutGroup* layoutGroup() const { return layoutGroup_; }
    Canvas* canvas() const { return canvas_; }
    void Attach(UIGraphic* g, bool on);
    void Attach(UISelectable* s, bool on);
    void Attach(ScrollList* s, bool on);
    void Attach(LayoutGroup* g, bool on);
    void Attach(Canvas* c, bool on);

private:
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{}, sizeDelta_{100, 100};
    Rect rectPx_{};
    Vec2 scale_{1, 1}, parentScale_{1, 1}, size_{};
    std::vector<UIGraphic*> graphics_;
    UISelectable* selectable_ = nullptr;
    ScrollList* scrollList_ = nullptr;
    LayoutGroup* layoutGroup_ = nullptr;
    Canvas* canvas_ = nullptr;
};

}  // namespace engine
