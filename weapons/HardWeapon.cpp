/*
 * Switches a melee weapon between a solid loose body and a trigger in the hand, and turns the held
 * weapon's contacts into a push and damage. Subclasses replace OnHardTrigger and can reuse
 * IsTarget and Push.
 */
#include "weapons/HardWeapon.h"

#include "core/IDamage.h"
#include "core/IGravity.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "weapons/WeaponClass.h"

void HardWeapon::Hold() {
    BaseWeaponController::Hold();
    if (col) col->SetTrigger(true);
    if (rb) rb->SetBodyType(engine::BodyType::Kinematic);
}

void HardWeapon::Drop() {
    BaseWeaponController::Drop();
    if (col) col->SetTrigger(false);
    if (rb) rb->SetBodyType(engine::BodyType::Dynamic);
}

bool HardWeapon::IsTarget(const engine::Collider& other) const {
    return isHold && !IsBodyPart(other.transform());
}

void HardWeapon::Push(engine::GameObject& target, float factor) const {
    // The offset is not normalized, so distance scales the force: a target 2 units to the right
    // with factor 100 gets (200, 0).
    if (auto* gravity = target.GetComponent<IGravity>())
        gravity->AddForce((target.transform().position() - transform().position()).xy() * factor);
}

void HardWeapon::OnHardTrigger(engine::Collider& other) {
    if (!IsTarget(other)) return;
    engine::GameObject& g = other.gameObject();
    Push(g, PUSH);
    if (auto* damage = g.GetComponent<IDamage>()) damage->TakeDamage(DAMAGE);
}

REGISTER_COMPONENT(HardWeapon) {
    RegisterWeaponClass<HardWeapon>("HardWeapon");
}
