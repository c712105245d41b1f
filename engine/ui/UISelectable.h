#pragma once
// Base of the widgets a press acts on (buttons, toggles, sliders): the interactable flag and the
// pressed look. While pressed with the pointer still over it, the widget and everything under it is
// drawn darker and slightly smaller; when not interactable it is drawn faded and ignores presses.
#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIPointerTarget.h"

namespace engine {

class UISelectable : public UIBehaviour, public UIPointerTarget {
public:
    bool isInteractable = true;
    Color pressedTint{0.75f, 0.75f, 0.75f, 1};
    float pressedScale = 0.94f;
    Color disabledTint{0.8f, 0.8f, 0.8f, 0.5f};

    // True while a press holds it with the pointer over it: what the pressed look shows.
    bool isPressed() const { return isPressed_ && isPointerOver_ && isInteractable; }

    void OnUIPress(Vec2 px) override;
    void OnUIHold(Vec2 px, bool isOver) override;
    void OnUIRelease(Vec2 px, bool isOver) override;
    void OnUICancel() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // A press that began here ended here.
    virtual void OnClick() {}

private:
    bool isPressed_ = false, isPointerOver_ = false;
};

}  // namespace engine
