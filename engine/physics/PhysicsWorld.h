#pragma once
// The physics world on Box2D. Owns the solver world, keeps bodies and transforms in step, and
// delivers contact and trigger events after each step.
//
// Inside, lengths are scaled by PHYSICS_SCALE (small objects stay well above the solver's slop);
// game code only ever sees world units.
//
// Events (Component::OnCollision*, OnTrigger*) are collected during the step and delivered after it
// to the components of the object owning the body and, for a collider on a child object, to that
// child's too; handlers may spawn, return, destroy and move objects. Only components that asked get
// them (Component::wantsContacts for enter and exit, wantsContactStay for stays); a pair where no
// receiver asked makes no event at all. One enter and one exit per pair of colliders. Stay comes
// every step while touching, except while both bodies sleep; it goes only to pairs where some
// receiver wants stays when the enter is delivered. An inactive, destroyed or since-reused side
// receives nothing; its partner gets the exit at the next delivery (for a destroyed partner only
// within the same frame, while its memory lasts).
#include <cstdint>
#include <memory>

#include "engine/Math.h"

class b2Body;
class b2World;

namespace engine {

class Collider;
class PhysicsJoint;
class Rigidbody;

constexpr float PHYSICS_SCALE = 10.0f;

class PhysicsWorld {
public:
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    static PhysicsWorld& Get();
    static bool HasCurrent();

    // One fixed step: syncs moved transforms into bodies, steps, writes poses back, delivers contacts.
    void Step(float dt);
    // Moves bodies to transforms that game code changed; Step does this first. Queries between steps
    // see the poses of the last step unless this is called.
    void SyncTransforms();

    Vec2 gravity() const { return gravity_; }
    void SetGravity(Vec2 g);

    // Engine side.
    b2World& world();
    b2Body& groundBody();  // static body at the origin, the "world" end of joints
    int bodyCount() const;
    uint32_t stepCount() const;
    double lastStepMilliseconds() const { return lastStepMs_; }  // the whole of the last Step()

private:
    friend class Rigidbody;
    friend class Collider;
    friend class PhysicsJoint;
    friend class Physics2D;
    struct Impl;

    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void UpdateSpecial(Rigidbody& rb);  // frozen axes or pending moves changed
    void AddStatic(Collider& c);
    void RemoveStatic(Collider& c);
    void UpdateTrigger(Collider& c);  // trigger flag or fixtures changed
    void AddPendingJoint(PhysicsJoint& j);
    void RemovePendingJoint(PhysicsJoint& j);
    void ForgetCollider(Collider& c);  // a collider is going away
    bool ShouldCollide(const Collider& a, const Collider& b) const;
    bool IsIgnored(const Collider& a, const Collider& b) const;
    void SetIgnored(Collider& a, Collider& b, bool ignore);
    bool EmulatedTouching(const Rigidbody* rb, const Collider* c, const Collider* other, uint32_t mask) const;

    std::unique_ptr<Impl> impl_;
    Vec2 gravity_{0, -9.81f};
    double lastStepMs_ = 0;
    PhysicsWorld* previous_ = nullptr;
};

}  // namespace engine
