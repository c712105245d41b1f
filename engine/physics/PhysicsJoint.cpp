#include "engine/physics/PhysicsJoint.h"

#include <box2d/box2d.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsJoint::PhysicsJoint() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

PhysicsJoint::~PhysicsJoint() {
    if (PhysicsWorld::HasCurrent()) {
        DestroyJoint();
        PhysicsWorld::Get().RemovePendingJoint(*this);
    }
}

Rigidbody* PhysicsJoint::attachedRigidbody() const {
    return GetComponent<Rigidbody>();
}

// The joint is made at the start of the next physics step, so fields set right after the component
// is added or enabled (anchors, limits, offsets) are the ones it is made with.
void PhysicsJoint::OnEnable() { PhysicsWorld::Get().AddPendingJoint(*this); }

void PhysicsJoint::OnDisable() {
    DestroyJoint();
    PhysicsWorld::Get().RemovePendingJoint(*this);
}

void PhysicsJoint::OnDestroy() {
    OnDisable();
}

void PhysicsJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody = body;
    connectedId_ = body ? body->gameObject().id() : ObjectId{};
    Remake();
}

void PhysicsJoint::Remake() {
    DestroyJoint();
    PhysicsWorld& world = PhysicsWorld::Get();
    world.RemovePendingJoint(*this);
    if (isActiveAndEnabled() && !TryCreate()) world.AddPendingJoint(*this);
}

bool PhysicsJoint::TryCreate() {
    if (joint_) return true;
    Rigidbody* self = attachedRigidbody();
    if (!self || !self->body()) return false;
    b2Body* other = nullptr;
    PhysicsWorld& world = PhysicsWorld::Get();
    if (connectedBody) {
        // A connected body whose object was destroyed must not be touched again.
        if (connectedId_ && !Scene::Current().Resolve(connectedId_)) return false;
        connectedId_ = connectedBody->gameObject().id();
        if (connectedBody == self) return false;
        other = connectedBody->body();
        if (!other) return false;
    }
    bool ground = other == nullptr;
    joint_ = Make(*self->body(), ground ? world.groundBody() : *other, ground);
    if (!joint_) return false;
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // A new joint must act at once, also on bodies that had fallen asleep.
    self->body()->SetAwake(true);
    if (other) other->SetAwake(true);
    return true;
}

void PhysicsJoint::DestroyJoint() {
    if (!joint_) return;
    b2Joint* j = joint_;
    joint_ = nullptr;
    j->GetUserData().pointer = 0;
    PhysicsWorld::Get().world().DestroyJoint(j);
}

void PhysicsJoint::OnBox2DGone() {
    joint_ = nullptr;
    // One of the bodies went away; wait for it (or another) to be made again.
    if (isActiveAndEnabled()) PhysicsWorld::Get().AddPendingJoint(*this);
}

}  // namespace engine
