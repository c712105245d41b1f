/*
 * Pushes a Rigidbody with the same force, relative force and torque on each fixed update; the body
 * is looked up on enable, and without one nothing happens.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ConstantForce::ConstantForce() {
    wantsUpdate_ = wantsLateUpdate_ = false;
}

void ConstantForce::OnEnable() {
    body_ = GetComponent<Rigidbody>();
}

void ConstantForce::OnFixedUpdate() {
    if (!body_) return;
    if (force != Vec2{}) body_->AddForce(force);
    if (relativeForce != Vec2{}) body_->AddRelativeForce(relativeForce);
    if (torque != 0) body_->AddTorque(torque);
}

}  // namespace engine
