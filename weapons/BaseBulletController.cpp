/*
 * Sparks and despawns on its first accepted hit, after BulletEffect has picked one response by
 * what the object carries. BulletEffect is static and keeps no state, so other projectiles can
 * call it without a bullet.
 */
#include "weapons/BaseBulletController.h"

#include "core/IBomb.h"
#include "core/IDamage.h"
#include "core/IFire.h"
#include "core/Tags.h"
#include "elements/BaseDotElement.h"
#include "elements/CoalElement.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "weapons/ProjectileClass.h"
#include "weapons/ProjectileMgr.h"

void BaseBulletController::BulletEffect(engine::GameObject& other, engine::Vec2) {
    // Only the effect is skipped: OnHit still sparks and removes the bullet.
    if (other.CompareTag(Tags::ElementTag_BlackHole)) return;
    // The order decides for objects with several of these: one with IDamage takes damage and
    // nothing else.
    if (auto* damage = other.GetComponent<IDamage>()) {
        damage->TakeDamage(DAMAGE);
        return;
    }
    if (auto* coal = other.GetComponent<CoalElement>()) {
        coal->Fire(-1);
        return;
    }
    if (auto* bomb = other.GetComponent<IBomb>()) {
        bomb->StartExplode(0);
        return;
    }
    if (auto* element = other.GetComponent<BaseDotElement>();
        element && !other.CompareTag(Tags::ElementTag_Titanium))
        element->DespawnGameObect();
}

bool BaseBulletController::OnHit(engine::Collider& collider, engine::Vec2 point) {
    BulletEffect(collider.gameObject(), point);
    ProjectileMgr::SpawnEffect(PrefabName::SparkEffect, point);
    DespawnThis();
    // True makes Step return at once, leaving the despawned shot alone.
    return true;
}

REGISTER_COMPONENT(BaseBulletController) {
    RegisterProjectileClass<BaseBulletController>("BaseBulletController");
}
