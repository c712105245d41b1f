/*
 * Ends on the first accepted hit that is not a black hole, whether or not it has an IGravity to
 * switch off.
 */
#include "weapons/BaseBulletGravity.h"

#include "core/IGravity.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "weapons/ProjectileClass.h"

bool BaseBulletGravity::OnHit(engine::Collider& collider, engine::Vec2) {
    engine::GameObject& other = collider.gameObject();
    // False sends Step on to the next hit of the same sweep.
    if (other.CompareTag(Tags::ElementTag_BlackHole)) return false;
    if (auto* gravity = other.GetComponent<IGravity>()) gravity->GravityOff(true, 10);
    DespawnThis();
    return true;
}

REGISTER_COMPONENT(BaseBulletGravity) {
    RegisterProjectileClass<BaseBulletGravity>("BaseBulletGravity");
}
