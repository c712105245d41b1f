#pragma once
#include "engine/Component.h"

// Turns its object every frame by `rotateSpeed` degrees per second about its own x (1), y (2) or z (3) axis.
// Any other axis value turns nothing.
class ConstantRotate : public engine::Component {
public:
    float rotateSpeed = 50.0f;
    int axisRotate = 3;

    ConstantRotate() { wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnUpdate() override;
};
