#pragma once
// Drives this body towards an offset from the connected body (or a world pose) with bounded force:
// the finger drag.
#include "engine/Math.h"
#include "engine/physics/PhysicsJoint.h"

namespace engine {

class RelativeJoint : public PhysicsJoint {
public:
    RelativeJoint();

    float maxForce = 10000, maxTorque = 10000;
    float correctionScale = 0.3f;     // 0..1: how much of the error is corrected per step
    Vec2 linearOffset{};              // this body's position in the connected body's frame (world units)
    float angularOffset = 0;          // degrees
    bool autoConfigureOffset = true;  // take the offsets from the poses when the joint is made

    // Target pose: relative to the connected body, or in the world when connected to the world.
    void SetTarget(Vec2 linear, float angleDegrees);
    void SetLinearOffset(Vec2 offset);
    void SetAngularOffset(float degrees);
    void SetMaxForce(float force);
    void SetMaxTorque(float torque);
    void SetCorrectionScale(float scale);

protected:
    b2Joint* Make(b2Body& self, b2Body& other, bool otherIsGround) override;
};

}  // namespace engine
