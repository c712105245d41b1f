#pragma once
// Pins this body to the connected body (or the world) at an anchor; optional angle limits and motor.
#include "engine/Math.h"
#include "engine/physics/PhysicsJoint.h"

namespace engine {

class HingeJoint : public PhysicsJoint {
public:
    HingeJoint();

    Vec2 anchor{};           // in this object's local space
    Vec2 connectedAnchor{};  // local to the connected body's object, or world when connected to the world
    bool autoConfigureConnectedAnchor = true;  // place connectedAnchor where anchor is when the joint is made
    bool useLimits = false;
    float lowerAngle = 0, upperAngle = 359;  // degrees, this body relative to the connected one
    bool useMotor = false;
    float motorSpeed = 0;  // degrees / s
    float maxMotorTorque = 10000;

    void SetUseLimits(bool use);
    void SetLimits(float lowerDegrees, float upperDegrees);
    void SetUseMotor(bool use);
    void SetMotor(float speedDegreesPerSecond, float maxTorque);
    // This body's angle relative to the connected one since the joint was made, degrees.
    float jointAngle() const;
    float jointSpeed() const;  // degrees / s

protected:
    b2Joint* Make(b2Body& self, b2Body& other, bool otherIsGround) override;
};

}  // namespace engine
