#pragma once
#include "engine/Component.h"

// Moves its object every frame along its own up axis at `speed` units per second.
class MovingObjectDirection : public engine::Component {
public:
    float speed = 1.0f;

    MovingObjectDirection() { wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnUpdate() override;
};
