/*
 * Runs the burning of a block from ignition to ash. Ignite sets isFiring and the countdown;
 * OnUpdate then keeps a flame lit, counts down, and at the end despawns the block and spawns ash.
 * The fire reference is read through Flame(), which treats an inactive flame as none, so a flame
 * that burned out early is replaced on the next update.
 */
#include "elements/CombustibleBlock.h"

#include <nlohmann/json.hpp>

#include "core/GameConfig.h"
#include "core/GameMgr.h"
#include "core/PrefabsMgr.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "core/IWorldRegistry.h"

namespace {

// Spawns nothing once the world's element count has reached the limit, or while a manager or the
// Ash template is missing.
void SpawnAsh(engine::Vec3 at) {
    IWorldRegistry* world = IWorldRegistry::instance;
    GameMgr* game = GameMgr::instance;
    if (!world || !game || !game->prefabsMgr || world->cnt_dot_element() >= GameConfig::LIMIT_DOT_ELEMENT) return;
    if (const engine::Prefab* ash = game->prefabsMgr->GetDotElementPrefab(DotElementType::Ash))
        if (engine::GameObject* g = engine::ObjectPool::Spawn(*ash, at)) world->AdoptIntoWorld(*g);
}

}  // namespace

void CombustibleBlock::OnCreate() {
    BaseDotElement::OnCreate();
    // Room for the flame that may ride on it: a block catching fire allocates nothing.
    transform().ReserveChildren(transform().childCount() + 1);
}

void CombustibleBlock::OnEnable() {
    BaseDotElement::OnEnable();
    isFiring = false;
    fire.Reset();
    OnFiringChanged(false);
    // A block from the pool is always a solid block again.
    if (auto* box = GetComponent<engine::Collider>()) box->SetTrigger(false);
}

void CombustibleBlock::OnDisable() {
    BaseDotElement::OnDisable();
    StopAllRoutines();
    isFiring = false;
    // Taken away without DespawnThis, the block would keep a flame riding on it inside it in the pool,
    // where it can never burn out: it goes back too. A flame at the world root burns out by itself.
    if (FireElement* flame = Flame(); flame && flame->transform().parent() == &transform())
        engine::ObjectPool::Return(&flame->gameObject());
    fire.Reset();
    OnFiringChanged(false);
}

FireElement* CombustibleBlock::Flame() const {
    FireElement* flame = fire.Get();
    return flame && flame->gameObject().activeSelf() ? flame : nullptr;
}

void CombustibleBlock::Ignite() {
    // A second contact while burning must not restart the countdown.
    if (isFiring) return;
    isFiring = true;
    // The integer Range excludes its upper bound, so it adds -1 or 0: a burn time of 8 gives 7 or
    // 8 seconds.
    cntDelayFiring = burnTime() + static_cast<float>(engine::Random::Range(-1, 1));
    OnFiringChanged(true);
}

void CombustibleBlock::PutOut() {
    isFiring = false;
    OnFiringChanged(false);
    ReturnFlame();
}

void CombustibleBlock::ReturnFlame() {
    if (FireElement* flame = Flame()) flame->ReturnToPool();
    fire.Reset();
}

void CombustibleBlock::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    // The base reaction may already have taken the block out of play, so that is checked before
    // igniting.
    if (gameObject().activeInHierarchy() && collision.gameObject &&
        FireElement::SetsAlight(*collision.gameObject))
        Ignite();
}

void CombustibleBlock::OnParticleHit(engine::GameObject& other) {
    BaseDotElement::OnParticleHit(other);
    if (other.CompareTag(Tags::ElementTag_Fire))
        Ignite();
    else if (other.CompareTag(Tags::ElementTag_Ice) && isFiring)
        PutOut();
}

void CombustibleBlock::LightFlame() {
    const engine::Vec3 at = transform().position() + engine::Vec3{FireElement::InsideUnitCircle() * 0.1f, 0};
    FireElement* flame = FireElement::SpawnFlame(at);
    if (!flame) return;
    fire = engine::ComponentRef<FireElement>(flame);
    // The flame gets the seconds the block has left, so one lit as a replacement does not start a
    // full burn.
    flame->Fire(cntDelayFiring);
    flame->Anchor();
    if (isFlameOnBlock()) flame->transform().SetParent(&transform(), true);
}

void CombustibleBlock::OnUpdate() {
    if (isFallingAway()) CountDownFallAway();
    if (!isFiring || !gameObject().activeInHierarchy()) return;
    // Retried on each burning frame, so a block refused a flame at the flame limit gets one once
    // there is room.
    if (!Flame()) LightFlame();
    cntDelayFiring -= engine::Time::deltaTime();
    OnBurning();
    if (cntDelayFiring < 0) {
        // Read before DespawnThis, after which the block's place can no longer be relied on.
        const engine::Vec3 at = transform().position();
        DespawnThis();
        SpawnAsh(at);
    }
}

void CombustibleBlock::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["isFiring"] = isFiring;
    out["hasFlame"] = Flame() != nullptr;
}
