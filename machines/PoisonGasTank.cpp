/*
 * Runs a tank whose contacts decide its fate: fire goes to StartExplode, another touch starts the
 * leak particles. isLeaking_ remembers that a leak was started, so Freeze can halt the particles
 * and UnFreeze can resume them. GoOff replaces the inherited explosion with a pooled poison cloud.
 */
#include "machines/PoisonGasTank.h"

#include "core/GameMgr.h"
#include "core/PrefabsMgr.h"
#include "core/Tags.h"
#include "elements/FireElement.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "machines/RegisterExplosiveClass.h"

PoisonGasTank::PoisonGasTank() {
    SetWantsUpdate(true);
}

void PoisonGasTank::OnCreate() {
    BaseExplosive::OnCreate();
    poison = GetComponentInChildren<engine::ParticleSystem>(true);
}

void PoisonGasTank::OnEnable() {
    BaseExplosive::OnEnable();
    // The leak is cleared here and in OnDisable, so one use of the object does not pass it on to
    // the next.
    if (poison) poison->Stop(true, true);
    isLeaking_ = false;
    // Its life is the fall-away countdown, started at once.
    DespawnGameObect();
}

void PoisonGasTank::OnDisable() {
    BaseExplosive::OnDisable();
    if (poison) poison->Stop(true, true);
    isLeaking_ = false;
}

void PoisonGasTank::OnUpdate() {
    CountDownFallAway();
}

void PoisonGasTank::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    if (!collision.gameObject || !gameObject().activeInHierarchy()) return;
    // Fire is tested before isFreezing, so a frozen tank still explodes.
    if (collision.gameObject->CompareTag(Tags::ElementTag_Fire)) {
        StartExplode(0);
    } else if (!isFreezing && poison && !isLeaking_) {
        isLeaking_ = true;
        poison->Play();
    }
}

void PoisonGasTank::Freeze(bool unfrozen) {
    if (isFreezing) return;
    BaseExplosive::Freeze(unfrozen);
    // isLeaking_ stays as it is, because UnFreeze reads it to decide whether to play again.
    if (poison) poison->Stop();
}

void PoisonGasTank::UnFreeze() {
    BaseExplosive::UnFreeze();
    if (poison && isLeaking_) poison->Play();
}

void PoisonGasTank::GoOff() {
    const engine::Vec3 at = transform().position();
    DespawnThis();
    ++BlastWave::cntBlasts;
    PrefabsMgr* prefabs = GameMgr::instance ? GameMgr::instance->prefabsMgr.get() : nullptr;
    const engine::Prefab* cloud = prefabs ? prefabs->GetPrefab(PrefabName::Poison) : nullptr;
    // Without a cloud prefab the tank is still despawned and counted as a blast.
    if (!cloud) return;
    const engine::Vec2 off = FireElement::InsideUnitCircle() * 0.3f;
    if (engine::GameObject* g = engine::ObjectPool::Spawn(*cloud, {at.x + off.x, at.y + off.y, at.z}, {}))
        if (auto* ps = g->GetComponent<engine::ParticleSystem>()) ps->Play();
}

REGISTER_COMPONENT(PoisonGasTank) {
    RegisterExplosiveClass<PoisonGasTank>("PoisonGasTank");
}
