#include "weapons/BaseGunController.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "core/IBullet.h"
#include "core/IWorldRegistry.h"
#include "core/PrefabsMgr.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "weapons/ProjectileMgr.h"
#include "weapons/WeaponClass.h"

void BaseGunController::OnCreate() {
    BaseWeaponController::OnCreate();
    trHeadGun = transform().FindRecursive("trHeadGun");
    if (engine::Transform* flash = transform().FindRecursive("muzzleFlash"))
        muzzleFlash = flash->gameObject().GetComponent<engine::ParticleSystem>();
}

void BaseGunController::WarmShots(const engine::Prefab* shot) {
    // Shots, flashes and sparks come from pools shared by every gun: each gun made brings its share,
    // so a world of many guns firing at once still builds none mid-play. Shots never outnumber the
    // projectile limit, and neither do the sparks they leave.
    auto share = [](const engine::Prefab& prefab, size_t count, size_t cap) {
        const size_t made = engine::ObjectPool::MadeCount(prefab);
        engine::ObjectPool::WarmTotal(prefab, std::min(made + count, std::max(made, cap)));
    };
    const size_t cap = static_cast<size_t>(ProjectileMgr::MAX_LIVE);
    if (shot) share(*shot, WARM_SHOTS, cap);
    if (flashPrefab) share(*flashPrefab, FLASH_SHARE, cap);
    if (PrefabsMgr* prefabs = GameMgr::instance ? GameMgr::instance->prefabsMgr.get() : nullptr)
        if (const engine::Prefab* spark = prefabs->GetPrefab(PrefabName::SparkEffect))
            share(*spark, WARM_SHOTS / 2, cap);
}

void BaseGunController::Hold() {
    BaseWeaponController::Hold();
    if (col) col->SetEnabled(false);
    if (rb) rb->SetBodyType(engine::BodyType::Kinematic);
}

void BaseGunController::Drop() {
    BaseWeaponController::Drop();
    if (col) col->SetEnabled(true);
    if (rb) rb->SetBodyType(engine::BodyType::Dynamic);
}

engine::Quat BaseGunController::ShotRotation() const {
    const engine::Transform& muzzle = trHeadGun ? *trHeadGun : transform();
    if (transform().lossyScale().x > 0) return muzzle.rotation();
    return engine::Quat::Euler(0, 0, muzzle.eulerAngles().z + 180);
}

void BaseGunController::PlayFlash() {
    if (muzzleFlash) muzzleFlash->Play();
    // The pooled flash lives in the world, not in the hand: a particle effect riding below the
    // hand's bodies upsets the holder's balance.
    // It waits to be played, and goes back to its pool when it stops: an unplayed one stays out.
    if (flashPrefab && trHeadGun)
        if (engine::GameObject* fx = engine::ObjectPool::Spawn(*flashPrefab, trHeadGun->position(), ShotRotation()))
            if (auto* ps = fx->GetComponent<engine::ParticleSystem>()) ps->Play();
}

void BaseGunController::SpawnShot(const engine::Prefab* prefab, bool withFlash) {
    if (withFlash) PlayFlash();
    if (!prefab) return;
    const engine::Transform& muzzle = trHeadGun ? *trHeadGun : transform();
    const engine::Quat base = ShotRotation();
    for (int i = 0; i < bulletsPerShot; ++i) {
        if (ProjectileMgr::IsFull()) return;
        const engine::Quat rotation =
            spread > 0 ? engine::Quat::Euler(0, 0, engine::Random::Range(-spread, spread)) * base : base;
        engine::GameObject* shot = engine::ObjectPool::Spawn(*prefab, muzzle.position(), rotation);
        if (!shot) return;
        if (IWorldRegistry::instance) IWorldRegistry::instance->AdoptIntoWorld(*shot);
        if (auto* bullet = shot->GetComponent<IBullet>()) bullet->SetParentOwned(this);
    }
}

REGISTER_COMPONENT(BaseGunController) {
    RegisterGunClass<BaseGunController>("BaseGunController");
}
