#pragma once
// A projectile that flies by itself from the muzzle: each physics step it sweeps the segment it is
// about to cover with a ray and moves its transform along it, so no speed carries it through a
// thin wall or a limb (a body would be capped by the solver's largest move per step). The first
// collider on the way that the owner filter lets through gets the class's hit; shots pass through
// their weapon holder's body, other projectiles, and triggers other than a held shield.
#include <cstdint>
#include <vector>

#include "core/IBullet.h"
#include "core/MulticastEvent.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "engine/physics/Physics2D.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

class BaseFlyingBullet : public engine::Component, public IBullet {
public:
    // Template data.
    float speed = 0;         // world units / s along its right axis at the start
    float gravityScale = 0;  // 0 flies straight; above 0 it falls like a body would
    float maxLifeTime = 6;   // seconds; a shot that meets nothing leaves after this
    uint32_t layerCanCollide = ~0u;

    engine::Rigidbody* rigidbody2D = nullptr;  // optional; moved along, never simulated
    std::vector<engine::Transform*> parentOwnedBodyPart;
    engine::Vec2 velocity{};

    BaseFlyingBullet();
    ~BaseFlyingBullet() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

    BaseWeaponController* GetParentOwned() override;
    void SetParentOwned(BaseWeaponController* _parent) override;
    // Only classes that keep parentOwnedBodyPart take an owner's body directly.
    void SetOwned(engine::Transform* trOwned) override;

    virtual void DespawnThis();
    bool isFlying() const { return isFlying_; }

protected:
    // The shot reached `collider` at `point`. True when it stops here (it may have left the world).
    virtual bool OnHit(engine::Collider& collider, engine::Vec2 point) = 0;
    virtual bool KeepsOwnedList() const { return false; }
    // Stops the flight where it is (stuck, or bursting later).
    void StopFlying() { isFlying_ = false; }
    // Whether a weapon fired this shot at all (a shot whose weapon was returned to the pool has none).
    bool HasWeapon() const { return weaponRef_.Get() != nullptr && weaponParent_ != nullptr; }

private:
    bool PassesOwnerFilter(const engine::Transform& t);
    void Step(float dt);

    BaseWeaponController* weaponParent_ = nullptr;
    engine::ObjectRef weaponRef_;  // guards weaponParent_
    bool hadWeapon_ = false;
    bool isFlying_ = true;
    float life_ = 0;
    std::vector<engine::RaycastHit> hits_;
    MulticastEvent::Id despawnSubscription_ = 0;
};
