#pragma once
// Pushes its object's body every physics step.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Rigidbody;

class ConstantForce : public Component {
public:
    ConstantForce();
    Vec2 force{};          // world space
    Vec2 relativeForce{};  // the body's local space
    float torque = 0;

    void OnEnable() override;
    void OnFixedUpdate() override;

private:
    Rigidbody* body_ = nullptr;
};

}  // namespace engine
