#pragma once
// The root component of every weapon. Loose, it is a rigid body listed with the world's free weapons;
// a humanoid takes it (Hold, SetOwned, into the hand, AutoActive) and lets it go (StopActive, Drop).
// While held it knows every transform of its holder's body, so its projectiles and blades pass
// through the holder.
#include <vector>

#include "core/DotElementType.h"
#include "core/IWeapon.h"
#include "core/IWeaponState.h"
#include "core/MulticastEvent.h"
#include "engine/Component.h"

namespace engine {
class Collider;
class FieldValue;
class Rigidbody;
}  // namespace engine
class BaseDotElementData;

class BaseWeaponController : public engine::Component, public IWeapon, public IWeaponState {
public:
    // Template data.
    DotElementType elementType = DotElementType::Pistol;

    std::vector<engine::Transform*> ownedBodyParts;  // compared, never followed
    BaseDotElementData* baseDotElementData = nullptr;
    bool isHold = false;

    // Found when created: the weapon's own body and its first collider.
    engine::Rigidbody* rb = nullptr;
    engine::Collider* col = nullptr;

    BaseWeaponController();
    ~BaseWeaponController() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // While held: keeps the weapon on the hand's grip point, whatever its own body was told.
    void OnLateUpdate() override;
    void Describe(nlohmann::json& out) const override;

    virtual void DespawnThis();

    void Active() override {}
    void AutoActive() override {}
    void StopActive() override;
    void SetOwned(engine::Transform* trOwned) final;
    void Hold() override;
    void Drop() override;

    bool IsBodyPart(const engine::Transform& trTarget) const;

    DotElementType WeaponType() const override { return elementType; }
    bool IsHeld() const override { return isHold; }
    bool IsFrozen() const override { return false; }

    // The template field "elementType": the catalog number or the enumeration's name.
    static void ReadElementType(BaseWeaponController& w, const engine::FieldValue& v);

protected:
    // Clears the held state and the owner and offers the weapon for pick-up again.
    void BaseDrop();

private:
    MulticastEvent::Id despawnSubscription_ = 0;
    uint32_t registrySerial_ = 0;
};
