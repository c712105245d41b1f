#pragma once
// Gravity switched off, and pushes.
#include "engine/Math.h"

class IGravity {
public:
    virtual ~IGravity() = default;
    // Restores normal gravity at once and resumes walking.
    virtual void GravityOn() = 0;
    // Weightless tumbling until GravityOn(); with `gravityOn` true gravity comes back by itself after
    // the object's own delay. `time` is in seconds of game time.
    virtual void GravityOff(bool gravityOn, float time) = 0;
    // Pushes the body once with the force `direction` (physics force units, continuous mode).
    virtual void AddForce(engine::Vec2 direction) = 0;
};
