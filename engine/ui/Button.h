#pragma once
// A button: a release over it, after a press that began on it, runs its actions in order.
#include "engine/ui/UIEvent.h"
#include "engine/ui/UISelectable.h"

namespace engine {

class Button : public UISelectable {
public:
    UIEvent<> onClick;
    // Runs the actions as a click would (nothing when not interactable).
    void Click();
    int clickCount() const { return clickCount_; }

protected:
    void OnClick() override { Click(); }

private:
    int clickCount_ = 0;
};

}  // namespace engine
