#pragma once
// An on/off switch: a click flips it; its checkmark object is shown while it is on.
#include "engine/ui/UIEvent.h"
#include "engine/ui/UISelectable.h"

namespace engine {

class GameObject;

class Toggle : public UISelectable {
public:
    GameObject* checkmark = nullptr;  // default: the child named "Checkmark"
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state; the listeners hear of a change only when `notify`.
    void SetIsOn(bool on, bool notify = true);

    void OnCreate() override;

protected:
    void OnClick() override { SetIsOn(!isOn_); }

private:
    void ShowCheckmark();
    bool isOn_ = false;
};

}  // namespace engine
