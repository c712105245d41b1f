/*
 * Flies a bolt to its first hit, then fixes it in place and starts the countdown to its despawn. A
 * hit on something damageable also stores the bolt's place and angle relative to that body, and
 * the physics step uses them to carry it along. Enabling resets the hit state for the next flight.
 */
#include "weapons/CrossbowBullet.h"

#include "core/IDamage.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "weapons/ProjectileClass.h"

void CrossbowBullet::OnEnable() {
    BaseFlyingBullet::OnEnable();
    collided = false;
    timeDespawn = STUCK_IN_WALL;
    stuckIn_ = {};
}

void CrossbowBullet::OnFixedUpdate() {
    // After a black hole the bolt counts as collided but still flies, so both conditions are
    // needed.
    if (!collided || isFlying()) {
        BaseFlyingBullet::OnFixedUpdate();
        return;
    }
    // Stuck in a body: it rides along.
    if (engine::GameObject* body = stuckIn_.Get()) {
        engine::Transform& t = body->transform();
        transform().SetPosition(t.TransformPoint(stuckAt_));
        transform().SetEulerAngles({0, 0, t.eulerAngles().z + stuckTurn_});
    }
}

bool CrossbowBullet::OnHit(engine::Collider& collider, engine::Vec2) {
    if (collided) return false;
    // Set before the black hole test, so that a bolt passing through one ignores later hits.
    collided = true;
    engine::GameObject& other = collider.gameObject();
    if (other.CompareTag(Tags::ElementTag_BlackHole)) return false;
    if (auto* damage = other.GetComponent<IDamage>()) {
        timeDespawn = STUCK_IN_BODY;
        damage->TakeDamage(DAMAGE);
        // The push uses the flight velocity, so it must come before velocity is zeroed below.
        if (engine::Rigidbody* body = collider.attachedRigidbody()) body->AddForce(velocity);
        engine::Transform& t = collider.transform();
        stuckIn_ = &collider.gameObject();
        stuckAt_ = t.InverseTransformPoint(transform().position());
        // A bolt at 90 degrees in a body at 30 stores 60; when the body turns to 50, the bolt is
        // set to 110.
        stuckTurn_ = transform().eulerAngles().z - t.eulerAngles().z;
    }
    velocity = {};
    StopFlying();
    StartRoutine(ieDespawn(timeDespawn));
    return true;
}

engine::Routine CrossbowBullet::ieDespawn(float t) {
    co_await engine::WaitForSeconds(t);
    DespawnThis();
}

REGISTER_COMPONENT(CrossbowBullet) {
    RegisterProjectileClass<CrossbowBullet>("CrossbowBullet");
}
