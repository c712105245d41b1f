/*
 * Turns pointer positions into a value between two limits and shows it by moving the anchors of
 * the fill and the handle. Presses, drags and direct calls all end in SetValue, which stores the
 * value, updates the visuals and only then tells listeners of a change.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/UIRect.h"

namespace engine {

Slider::Slider() {
    pressedScale = 1;
}

float Slider::normalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetValue(float v, bool notify) {
    // Sorting the limits keeps the clamp valid when minValue exceeds maxValue.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = mathf::Clamp(v, lo, hi);
    if (isWholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    ShowValue();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::OnCreate() {
    if (!fill)
        if (Transform* t = transform().FindRecursive("Fill")) fill = &t->gameObject();
    if (!handle)
        if (Transform* t = transform().FindRecursive("Handle")) handle = &t->gameObject();
    // Applied again now that fill and handle are known, so they show the value from the start.
    SetValue(value_, false);
}

void Slider::OnUIPress(Vec2 px) {
    UISelectable::OnUIPress(px);
    if (isInteractable) SetFromPointer(px);
}

void Slider::OnUIDrag(Vec2 px) {
    if (isInteractable) SetFromPointer(px);
}

void Slider::SetFromPointer(Vec2 px) {
    // The track is the rectangle the handle (or the fill) moves in.
    GameObject* moving = handle ? handle : fill;
    Transform* trackT = moving && moving->transform().parent() ? moving->transform().parent() : &transform();
    UIRect* track = trackT->gameObject().GetComponent<UIRect>();
    Rect r = track ? track->screenRect() : uiRect().screenRect();
    // Screen y grows downwards, so the vertical case measures from the bottom: on a track from 100
    // to 300, y = 150 gives 0.75. The floor avoids dividing by an empty track.
    float t = isVertical ? (r.max.y - px.y) / std::fmax(r.max.y - r.min.y, 1e-3f)
                         : (px.x - r.min.x) / std::fmax(r.max.x - r.min.x, 1e-3f);
    SetValue(minValue + mathf::Clamp01(t) * (maxValue - minValue));
}

void Slider::ShowValue() {
    float n = mathf::Clamp01(normalizedValue());
    int axis = isVertical ? 1 : 0;
    // Works on a copy and replaces one coordinate, leaving the cross-axis anchors alone.
    auto along = [&](Vec2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (fill)
        if (auto* r = fill->GetComponent<UIRect>())
            r->SetAnchors(along(r->anchorMin(), 0), along(r->anchorMax(), n));
    if (handle)
        if (auto* r = handle->GetComponent<UIRect>())
            r->SetAnchors(along(r->anchorMin(), n), along(r->anchorMax(), n));
}

}  // namespace engine
