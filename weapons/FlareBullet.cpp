/*
 * Launches a flare with a countdown and bursts it either when that runs out or when it hits
 * something, both through Burst.
 */
#include "weapons/FlareBullet.h"

#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "weapons/ProjectileClass.h"

void FlareBullet::OnEnable() {
    BaseFlyingBullet::OnEnable();
    collided = false;
    // The handle is kept so that OnHit can cancel the countdown.
    timer_ = StartRoutine(ieExplode());
}

engine::Routine FlareBullet::ieExplode() {
    co_await engine::WaitForSeconds(explodeTime);
    Burst();
}

bool FlareBullet::OnHit(engine::Collider& collider, engine::Vec2) {
    if (collided) return false;
    collided = true;
    StopRoutine(timer_);
    engine::GameObject& other = collider.gameObject();
    if (other.CompareTag(Tags::ElementTag_BlackHole)) return false;
    ProjectileMgr::BurstEffect(other, false);
    Burst();
    return true;
}

void FlareBullet::Burst() {
    // The position is read once, before DespawnThis gives the flare up, and serves both effects;
    // the second is shifted by a small random offset.
    const engine::Vec2 at = transform().position().xy();
    ProjectileMgr::SpawnEffect(PrefabName::SparkEffect, at);
    ProjectileMgr::SpawnEffect(PrefabName::FlareEffect, at + ProjectileMgr::InsideUnitCircle() * 0.1f);
    DespawnThis();
}

REGISTER_COMPONENT(FlareBullet) {
    RegisterProjectileClass<FlareBullet>("FlareBullet").Field("explodeTime", &FlareBullet::explodeTime);
}
