/*
 * Creates a Box2D revolute joint from the component's fields and keeps it in step afterwards. Make
 * reads the fields once, so later changes to limits or motor reach a live joint only through the
 * setters, which store the value and pass it on. Without a joint the setters just store, and the
 * angle and speed read 0.
 */
#include "engine/physics/HingeJoint.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr float S = PHYSICS_SCALE;
b2RevoluteJoint* Revolute(b2Joint* j) {
    return static_cast<b2RevoluteJoint*>(j);
}
}  // namespace

HingeJoint::HingeJoint() = default;

b2Joint* HingeJoint::Make(b2Body& self, b2Body& other, bool otherIsGround) {
    Vec3 worldAnchor = transform().TransformPoint({anchor.x, anchor.y, 0});
    // connectedBody must be set whenever the other body is not the ground.
    Transform* connected = otherIsGround ? nullptr : &connectedBody->transform();
    if (autoConfigureConnectedAnchor)
        connectedAnchor = connected ? connected->InverseTransformPoint(worldAnchor).xy() : worldAnchor.xy();
    // With auto-configuration this maps straight back to the anchor, so both anchors start on the
    // same spot.
    Vec2 worldConnected = connected
                              ? connected->TransformPoint({connectedAnchor.x, connectedAnchor.y, 0}).xy()
                              : connectedAnchor;
    // The connected body is A and this one B, so the angle, limits and motor are this body's.
    b2RevoluteJointDef def;
    def.bodyA = &other;
    def.bodyB = &self;
    def.localAnchorA = other.GetLocalPoint({worldConnected.x * S, worldConnected.y * S});
    def.localAnchorB = self.GetLocalPoint({worldAnchor.x * S, worldAnchor.y * S});
    // Makes the present pose angle zero: with this body at 30 degrees and the other at 10, the
    // reference is 20.
    def.referenceAngle = self.GetAngle() - other.GetAngle();
    def.enableLimit = useLimits;
    // Box2D needs lower <= upper, so swapped limits such as 90 and -90 become -90 to 90.
    def.lowerAngle = std::min(lowerAngle, upperAngle) * DEG2RAD;
    def.upperAngle = std::max(lowerAngle, upperAngle) * DEG2RAD;
    def.enableMotor = useMotor;
    def.motorSpeed = motorSpeed * DEG2RAD;
    // Torque contains length squared, so the unit scale applies twice.
    def.maxMotorTorque = maxMotorTorque * S * S;
    def.collideConnected = enableCollision;
    return PhysicsWorld::Get().world().CreateJoint(&def);
}

void HingeJoint::SetUseLimits(bool use) {
    useLimits = use;
    if (joint()) Revolute(joint())->EnableLimit(use);
}

void HingeJoint::SetLimits(float lower, float upper) {
    lowerAngle = lower;
    upperAngle = upper;
    if (joint())
        Revolute(joint())->SetLimits(std::min(lower, upper) * DEG2RAD, std::max(lower, upper) * DEG2RAD);
}

void HingeJoint::SetUseMotor(bool use) {
    useMotor = use;
    if (joint()) Revolute(joint())->EnableMotor(use);
}

void HingeJoint::SetMotor(float speed, float maxTorque) {
    motorSpeed = speed;
    maxMotorTorque = maxTorque;
    if (!joint()) return;
    Revolute(joint())->SetMotorSpeed(speed * DEG2RAD);
    Revolute(joint())->SetMaxMotorTorque(maxTorque * S * S);
}

float HingeJoint::jointAngle() const {
    return joint() ? Revolute(joint())->GetJointAngle() * RAD2DEG : 0;
}

float HingeJoint::jointSpeed() const {
    return joint() ? Revolute(joint())->GetJointSpeed() * RAD2DEG : 0;
}

}  // namespace engine
