#pragma once
// What the user-interface system tells the widget a press landed on (buttons, toggles, sliders) and
// the widget that takes drags (scroll lists, sliders). Positions are screen pixels.
#include "engine/Math.h"

namespace engine {

class UIPointerTarget {
public:
    virtual ~UIPointerTarget() = default;

    // Presses.
    virtual void OnUIPress(Vec2 /*px*/) {}
    virtual void OnUIHold(Vec2 /*px*/, bool /*isOver*/) {}
    virtual void OnUIRelease(Vec2 /*px*/, bool /*isOver*/) {}
    // The press turned into a drag of another widget, or its widget went away.
    virtual void OnUICancel() {}

    // Drags: a widget that takes them gets the press once the pointer moved past a small threshold
    // (at once when it drags from the first touch, like a slider).
    virtual bool TakesDrag(Vec2 /*deltaPx*/) const { return false; }
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnUIBeginDrag(Vec2 /*px*/) {}
    virtual void OnUIDrag(Vec2 /*px*/) {}
    virtual void OnUIEndDrag(Vec2 /*px*/) {}
};

}  // namespace engine
