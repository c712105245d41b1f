/*
 * Damages what the stick touches, unless it is the holder's or cannot take damage, and throws
 * sparks from the touched object's position.
 */
#include "weapons/ExplosionStick.h"

#include "core/IDamage.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "weapons/ProjectileMgr.h"
#include "weapons/WeaponClass.h"

void ExplosionStick::OnHardTrigger(engine::Collider& other) {
    if (IsBodyPart(other.transform())) return;
    auto* damage = other.gameObject().GetComponent<IDamage>();
    if (!damage) return;
    damage->TakeDamage(DAMAGE);
    const engine::Vec2 at = other.transform().position().xy();
    // Steps of 72 degrees give 0, 72, 144, 216 and 288, an even full circle.
    for (int i = 0; i < SPARKS; ++i) ProjectileMgr::SpawnElement(DotElementType::Spark, at, i * 72.0f);
}

REGISTER_COMPONENT(ExplosionStick) {
    RegisterWeaponClass<ExplosionStick>("ExplosionStick");
}
