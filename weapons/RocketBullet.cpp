/*
 * Turns a hit into a blast: the struck object takes the burst effect, the elements around the
 * rocket are burnt or removed, and flames, sparks and smoke are spawned before OnHit reports true.
 */
#include "weapons/RocketBullet.h"

#include "core/IFire.h"
#include "core/LayermaskMgr.h"
#include "core/Tags.h"
#include "elements/BaseDotElement.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "weapons/ProjectileClass.h"

void RocketBullet::OnCreate() {
    BaseFlyingBullet::OnCreate();
    // The overlap buffer is a member with room set aside up front, so that a blast need not
    // allocate a new one.
    near_.reserve(64);
}

bool RocketBullet::OnHit(engine::Collider& collider, engine::Vec2) {
    engine::GameObject& other = collider.gameObject();
    // Leaves before any effect, so a rocket that meets a black hole does not burst here.
    if (other.CompareTag(Tags::ElementTag_BlackHole)) return false;
    ProjectileMgr::BurstEffect(other, true);
    // Taken before DespawnThis, because the smoke is still placed with it afterwards.
    const engine::Vec2 at = transform().position().xy();
    engine::Physics2D::OverlapCircleAll(at, BLAST_RADIUS, LayermaskMgr::maskElement(), near_);
    for (engine::Collider* c : near_) {
        engine::GameObject& g = c->gameObject();
        // Despawning one object may have switched off another that is still in the list.
        if (!g.activeInHierarchy()) continue;
        if (g.CompareTag(Tags::ElementTag_tree)) {
            if (auto* fire = g.GetComponent<IFire>()) fire->Fire(-1);
            continue;
        }
        // Loose grains and blocks go; bodies were hurt by the hit itself.
        if (g.CompareTag(Tags::ElementTag_BodyPart)) continue;
        if (auto* element = g.GetComponent<BaseDotElement>()) element->DespawnThis();
    }
    ProjectileMgr::SpawnEffect(PrefabName::SparkEffect, at);
    // Each flame gets its own random offset of at most 0.1 units.
    for (int i = 0; i < FLAMES; ++i)
        ProjectileMgr::SpawnElement(DotElementType::Fire, at + ProjectileMgr::InsideUnitCircle() * 0.1f);
    DespawnThis();
    ProjectileMgr::SpawnEffect(PrefabName::SmokeArcExplosion, at);
    return true;
}

REGISTER_COMPONENT(RocketBullet) {
    RegisterProjectileClass<RocketBullet>("RocketBullet");
}
