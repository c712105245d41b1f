/*
 * Flies a pooled shot by sweeping each physics step's path with a ray. Enabling sets its velocity,
 * registers it with ProjectileMgr and subscribes it to the world-clearing event; disabling undoes
 * this and drops the owner, which must therefore be set anew after each spawn. In between,
 * OnFixedUpdate checks the weapon and the lifetime, then Step moves the shot and offers accepted
 * hits to OnHit until one ends the flight.
 */
#include "weapons/BaseFlyingBullet.h"

#include <cmath>

#include "core/GameEvents.h"
#include "core/GameMgr.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "weapons/BaseWeaponController.h"
#include "weapons/ProjectileMgr.h"

namespace {

void AddSubtree(engine::Transform& t, std::vector<engine::Transform*>& out) {
    out.push_back(&t);
    for (engine::Transform* child : t.children()) AddSubtree(*child, out);
}

}  // namespace

BaseFlyingBullet::BaseFlyingBullet() {
    wantsUpdate_ = wantsLateUpdate_ = false;
}

BaseFlyingBullet::~BaseFlyingBullet() = default;

void BaseFlyingBullet::OnCreate() {
    rigidbody2D = GetComponent<engine::Rigidbody>();
    hits_.reserve(16);
}

void BaseFlyingBullet::OnEnable() {
    // Spawned already turned the way it flies.
    velocity = transform().right().xy() * speed;
    // A reused shot still carries the last flight's values, such as isFlying_ being false after
    // StopFlying.
    isFlying_ = true;
    life_ = 0;
    ProjectileMgr::Add(gameObject());
    // Clearing the world takes the shots in flight with it.
    if (GameEvents* events = GameMgr::instance ? GameMgr::instance->gameEvents.get() : nullptr)
        despawnSubscription_ = events->onDespawnAllElement.Subscribe([this] { DespawnThis(); });
}

void BaseFlyingBullet::OnDisable() {
    ProjectileMgr::Remove(gameObject());
    // The handler holds `this`: left subscribed, it would call a shot already out of play, and
    // each reuse would add another.
    if (GameEvents* events = GameMgr::instance ? GameMgr::instance->gameEvents.get() : nullptr)
        events->onDespawnAllElement.Unsubscribe(despawnSubscription_);
    despawnSubscription_ = 0;
    weaponParent_ = nullptr;
    weaponRef_ = {};
    hadWeapon_ = false;
    parentOwnedBodyPart.clear();
    StopAllRoutines();
}

BaseWeaponController* BaseFlyingBullet::GetParentOwned() {
    return weaponRef_.Get() ? weaponParent_ : nullptr;
}

void BaseFlyingBullet::SetParentOwned(BaseWeaponController* _parent) {
    weaponParent_ = _parent;
    weaponRef_ = _parent ? &_parent->gameObject() : nullptr;
    // Outlives the reference, which lets OnFixedUpdate tell a shot that lost its weapon from one
    // that was never given any.
    hadWeapon_ = _parent != nullptr;
}

void BaseFlyingBullet::SetOwned(engine::Transform* trOwned) {
    if (!KeepsOwnedList()) {
        engine::Log::Error("SetOwned is not supported by this projectile");
        return;
    }
    parentOwnedBodyPart.clear();
    if (trOwned) AddSubtree(*trOwned, parentOwnedBodyPart);
}

void BaseFlyingBullet::DespawnThis() {
    engine::ObjectPool::Return(&gameObject());
}

bool BaseFlyingBullet::PassesOwnerFilter(const engine::Transform& t) {
    if (BaseWeaponController* weapon = GetParentOwned()) return !weapon->IsBodyPart(t);
    if (!KeepsOwnedList()) return false;
    for (const engine::Transform* p : parentOwnedBodyPart)
        if (p == &t) return false;
    return true;
}

void BaseFlyingBullet::OnFixedUpdate() {
    if (!isFlying_) return;
    // A shot whose weapon went back to the pool acts for nobody: it goes with it.
    if (hadWeapon_ && (!weaponRef_.Get() || !weaponRef_.Get()->activeInHierarchy())) {
        DespawnThis();
        return;
    }
    life_ += engine::Time::deltaTime();
    if (life_ > maxLifeTime) {
        DespawnThis();
        return;
    }
    Step(engine::Time::deltaTime());
}

void BaseFlyingBullet::Step(float dt) {
    velocity += engine::Physics2D::gravity() * (gravityScale * dt);
    const engine::Vec2 from = transform().position().xy();
    const engine::Vec2 move = velocity * dt;
    const float length = move.Length();
    // A shot at rest has no direction, and dividing by its zero length would spoil `dir`.
    if (length <= 0) return;
    const engine::Vec2 dir = move / length;
    engine::Physics2D::RaycastAll(from, dir, length, layerCanCollide, hits_);
    for (const engine::RaycastHit& hit : hits_) {
        engine::Collider& c = *hit.collider;
        engine::GameObject& other = c.gameObject();
        if (other.GetComponent<IBullet>()) continue;
        if (c.isTrigger() && !other.CompareTag(Tags::Shield)) continue;
        if (!PassesOwnerFilter(c.transform())) continue;
        // Placed before OnHit, so a shot that stops there stays at the contact point.
        transform().SetPosition({hit.point, transform().position().z});
        if (OnHit(c, hit.point)) return;
        // OnHit can return false and still have despawned or stopped the shot; without this check
        // it would be carried on to the end of the step.
        if (!gameObject().activeInHierarchy() || !isFlying_) return;
    }
    transform().SetPosition({from + move, transform().position().z});
    if (gravityScale != 0) {
        // 57.2957795 turns radians into degrees: a velocity of (3, -3) gives -45, nose down to the
        // right.
        const float angle = std::atan2(velocity.y, velocity.x) * 57.2957795f;
        transform().SetEulerAngles({0, 0, angle});
    }
}
