/*
 * Keeps a rectangle's anchors, pivot and sizes and works out from them where it lies on screen.
 * The setters store fields and flag the layout as stale; screenRect, size and pixelScale call
 * UISystem::EnsureLayout first, which comes back here through Layout or LayoutAsCanvas, parents
 * before children, to fill the pixel results. The Attach calls let the system reach the parts on
 * an object without a component search.
 */
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// Adding twice keeps one entry and removing an absent item does nothing; the list order, which is
// also the drawing order, is the order of registration.
template <class T>
void Register(std::vector<T*>& list, T* item, bool on) {
    auto it = std::find(list.begin(), list.end(), item);
    if (on && it == list.end()) list.push_back(item);
    if (!on && it != list.end()) list.erase(it);
}
template <class T>
void Register(T*& slot, T* item, bool on) {
    // The last one registered holds the slot; switching off another one must not empty it.
    if (on)
        slot = item;
    else if (slot == item)
        slot = nullptr;
}
}  // namespace

UIRect::UIRect() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
    graphics_.reserve(2);
}

UIRect::~UIRect() = default;

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    UISystem::MarkLayoutDirty();
}
void UIRect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    UISystem::MarkLayoutDirty();
}
void UIRect::SetAnchoredPosition(Vec2 p) {
    anchoredPosition_ = p;
    UISystem::MarkLayoutDirty();
}
void UIRect::SetSizeDelta(Vec2 d) {
    sizeDelta_ = d;
    UISystem::MarkLayoutDirty();
}
void UIRect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin_ = anchorMax_ = anchor;
    anchoredPosition_ = position;
    sizeDelta_ = size;
    UISystem::MarkLayoutDirty();
}
void UIRect::Stretch() {
    SetOffsets({}, {});
}
void UIRect::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // offsetMin = anchoredPosition - sizeDelta * pivot; offsetMax = anchoredPosition + sizeDelta * (1 -
    // pivot)
    sizeDelta_ = offsetMax - offsetMin;
    // Uses the pivot of this moment: offsets (10, 20) and (-30, -40) with a centred pivot give
    // sizeDelta (-40, -60) and position (-10, -10).
    anchoredPosition_ = {offsetMin.x + sizeDelta_.x * pivot_.x, offsetMin.y + sizeDelta_.y * pivot_.y};
    UISystem::MarkLayoutDirty();
}

Rect UIRect::screenRect() const {
    UISystem::EnsureLayout();
    return rectPx_;
}
Vec2 UIRect::size() const {
    UISystem::EnsureLayout();
    return size_;
}
Vec2 UIRect::pixelScale() const {
    UISystem::EnsureLayout();
    return scale_;
}

void UIRect::MoveByPixels(Vec2 d) {
    // parentScale_ comes from the layout, so it must be current before the division; at scale 2,
    // moving by (10, 6) pixels changes the position by (5, -3).
    UISystem::EnsureLayout();
    // Pixels are y down; anchored positions are y up, in the parent's units.
    SetAnchoredPosition(anchoredPosition_ + Vec2{d.x / parentScale_.x, -d.y / parentScale_.y});
}

void UIRect::OnCreate() {
    if (gameObject().layer() == 0) {
        int ui = Layers::NameToLayer("UI");
        gameObject().SetLayer(ui >= 0 ? ui : 5);
    }
}
void UIRect::OnEnable() {
    UISystem::MarkLayoutDirty();
}
void UIRect::OnDisable() {
    UISystem::MarkLayoutDirty();
}

void UIRect::Layout(const Rect& parentPx, Vec2 parentScale) {
    // Keeps the divisions below away from zero when a parent is scaled to nothing.
    parentScale_ = {std::max(parentScale.x, 1e-6f), std::max(parentScale.y, 1e-6f)};
    Vec2 parentSize{(parentPx.max.x - parentPx.min.x) / parentScale_.x,
                    (parentPx.max.y - parentPx.min.y) / parentScale_.y};
    Vec2 span{parentSize.x * (anchorMax_.x - anchorMin_.x), parentSize.y * (anchorMax_.y - anchorMin_.y)};
    // Example: a parent of 1000 x 500 px at scale 2 is 500 x 250 units; stretched with sizeDelta
    // (-20, -20) the size is 480 x 230, and with a centred pivot the rectangle runs from (20, 20)
    // to (980, 480) px.
    size_ = {std::max(0.0f, span.x + sizeDelta_.x), std::max(0.0f, span.y + sizeDelta_.y)};
    // The pivot, in parent units from the parent's bottom-left corner.
    Vec2 pivotLocal{parentSize.x * anchorMin_.x + span.x * pivot_.x + anchoredPosition_.x,
                    parentSize.y * anchorMin_.y + span.y * pivot_.y + anchoredPosition_.y};
    Vec3 ls = transform().localScale();
    scale_ = {parentScale_.x * std::fabs(ls.x), parentScale_.y * std::fabs(ls.y)};
    Vec2 pivotPx{parentPx.min.x + pivotLocal.x * parentScale_.x,
                 parentPx.max.y - pivotLocal.y * parentScale_.y};
    rectPx_.min.x = pivotPx.x - size_.x * pivot_.x * scale_.x;
    rectPx_.max.x = rectPx_.min.x + size_.x * scale_.x;
    rectPx_.max.y = pivotPx.y + size_.y * pivot_.y * scale_.y;
    rectPx_.min.y = rectPx_.max.y - size_.y * scale_.y;
}

void UIRect::LayoutAsCanvas(const Rect& screenPx, float scale) {
    parentScale_ = scale_ = {scale, scale};
    rectPx_ = screenPx;
    size_ = screenPx.size() / scale;
}

void UIRect::ArrangeBy(Vec2 anchor, Vec2 anchoredPosition, Vec2 sizeDelta) {
    anchorMin_ = anchorMax_ = anchor;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
}

void UIRect::FitSize(int axis, float size, float parentSize) {
    // Inverse of the size step in Layout: for size 120, parent 400 and anchors 0 to 0.5, the span
    // is 200 and sizeDelta becomes -80.
    float span = parentSize * (axis == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y);
    (axis == 0 ? sizeDelta_.x : sizeDelta_.y) = size - span;
}

void UIRect::Attach(UIGraphic* g, bool on) {
    Register(graphics_, g, on);
}
void UIRect::Attach(UISelectable* s, bool on) {
    Register(selectable_, s, on);
}
void UIRect::Attach(ScrollList* s, bool on) {
    Register(scrollList_, s, on);
}
void UIRect::Attach(LayoutGroup* g, bool on) {
    Register(layoutGroup_, g, on);
}
void UIRect::Attach(Canvas* c, bool on) {
    Register(canvas_, c, on);
}

}  // namespace engine
