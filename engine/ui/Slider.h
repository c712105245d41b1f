#pragma once
// A value between two limits, set by pressing or dragging along the slider. The fill rectangle
// spans from the start to the value; the handle sits at the value.
#include "engine/ui/UIEvent.h"
#include "engine/ui/UISelectable.h"

namespace engine {

class GameObject;

class Slider : public UISelectable {
public:
    Slider();
    float minValue = 0, maxValue = 1;
    bool isWholeNumbers = false;
    bool isVertical = false;       // bottom to top; otherwise left to right
    GameObject* fill = nullptr;    // default: the child named "Fill"
    GameObject* handle = nullptr;  // default: the child named "Handle"
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const;
    // Clamped to the limits (and rounded with whole numbers); listeners hear of a change when `notify`.
    void SetValue(float v, bool notify = true);

    void OnCreate() override;
    void OnUIPress(Vec2 px) override;
    bool TakesDrag(Vec2) const override { return isInteractable; }
    bool DragsAtOnce() const override { return true; }
    void OnUIDrag(Vec2 px) override;

private:
    void SetFromPointer(Vec2 px);
    void ShowValue();
    float value_ = 0;
};

}  // namespace engine
