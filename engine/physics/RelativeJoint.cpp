/*
 * Drives a body towards an offset from another body with a Box2D motor joint. The public members
 * hold the settings in world units and degrees; Make converts them when the joint is built, and
 * each setter stores its value and also updates a joint that already exists.
 */
#include "engine/physics/RelativeJoint.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr float S = PHYSICS_SCALE;
b2MotorJoint* Motor(b2Joint* j) {
    return static_cast<b2MotorJoint*>(j);
}
}  // namespace

RelativeJoint::RelativeJoint() = default;

b2Joint* RelativeJoint::Make(b2Body& self, b2Body& other, bool) {
    b2MotorJointDef def;
    // The other body is passed as body A, so the offsets describe this body in the other's frame.
    def.Initialize(&other, &self);  // offsets from the current poses
    if (autoConfigureOffset) {
        linearOffset = {def.linearOffset.x / S, def.linearOffset.y / S};
        angularOffset = def.angularOffset * RAD2DEG;
    } else {
        def.linearOffset = {linearOffset.x * S, linearOffset.y * S};
        def.angularOffset = angularOffset * DEG2RAD;
    }
    def.maxForce = maxForce * S;
    // Torque carries two factors of length: with a scale of 10, 10000 becomes 1000000, while the
    // same force becomes 100000.
    def.maxTorque = maxTorque * S * S;
    def.correctionFactor = correctionScale < 0 ? 0 : (correctionScale > 1 ? 1 : correctionScale);
    def.collideConnected = enableCollision;
    return PhysicsWorld::Get().world().CreateJoint(&def);
}

void RelativeJoint::SetTarget(Vec2 linear, float angleDegrees) {
    // Without this, a later Make would replace the target with the current poses.
    autoConfigureOffset = false;
    SetLinearOffset(linear);
    SetAngularOffset(angleDegrees);
}

void RelativeJoint::SetLinearOffset(Vec2 offset) {
    linearOffset = offset;
    if (joint()) Motor(joint())->SetLinearOffset({offset.x * S, offset.y * S});
}

void RelativeJoint::SetAngularOffset(float degrees) {
    angularOffset = degrees;
    if (joint()) Motor(joint())->SetAngularOffset(degrees * DEG2RAD);
}

void RelativeJoint::SetMaxForce(float force) {
    maxForce = force;
    if (joint()) Motor(joint())->SetMaxForce(force * S);
}

void RelativeJoint::SetMaxTorque(float torque) {
    maxTorque = torque;
    if (joint()) Motor(joint())->SetMaxTorque(torque * S * S);
}

void RelativeJoint::SetCorrectionScale(float scale) {
    correctionScale = scale < 0 ? 0 : (scale > 1 ? 1 : scale);
    if (joint()) Motor(joint())->SetCorrectionFactor(correctionScale);
}

}  // namespace engine
