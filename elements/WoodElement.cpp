#include "elements/WoodElement.h"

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
#include "engine/render/SpriteRenderer.h"
#include "world/OmbricDustMgr.h"

namespace {

constexpr engine::Color CHARRED{0.3f, 0.22f, 0.2f, 1};

void SpawnAsh(engine::Vec3 at) {
    OmbricDustMgr* dust = OmbricDustMgr::instance;
    GameMgr* game = GameMgr::instance;
    if (!dust || !game || !game->prefabsMgr || dust->cnt_dot_element >= GameConfig::LIMIT_DOT_ELEMENT) return;
    if (const engine::Prefab* ash = game->prefabsMgr->GetDotElementPrefab(DotElementType::Ash))
        if (engine::GameObject* g = engine::ObjectPool::Spawn(*ash, at)) dust->AdoptIntoWorld(*g);
}

}  // namespace

void WoodElement::OnCreate() {
    BaseDotElement::OnCreate();
    sprite_ = GetComponent<engine::SpriteRenderer>();
}

void WoodElement::OnEnable() {
    BaseDotElement::OnEnable();
    if (sprite_) sprite_->color = engine::Color::White();
    isFiring = false;
    fire.Reset();
    if (auto* box = GetComponent<engine::Collider>()) box->SetTrigger(false);
}

void WoodElement::OnDisable() {
    BaseDotElement::OnDisable();
    StopAllRoutines();
    isFiring = false;
    // Taken away without DespawnThis, the block would keep its flame inside it in the pool, where it
    // can never burn out: it goes back too.
    if (FireElement* flame = fire.Get(); flame && flame->transform().parent() == &transform())
        engine::ObjectPool::Return(&flame->gameObject());
    fire.Reset();
}

void WoodElement::Fire() {
    if (isFiring) return;
    isFiring = true;
    cntDelayFiring = timeFire + static_cast<float>(engine::Random::Range(-1, 1));
}

void WoodElement::PutOut() {
    isFiring = false;
    if (FireElement* flame = fire.Get()) flame->ReturnToPool();
    fire.Reset();
}

void WoodElement::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    if (!gameObject().activeInHierarchy() || !collision.gameObject) return;
    const engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag(Tags::ElementTag_Fire) || other.CompareTag(Tags::ElementTag_Thunder)) Fire();
}

void WoodElement::OnParticleHit(engine::GameObject& other) {
    BaseDotElement::OnParticleHit(other);
    if (other.CompareTag(Tags::ElementTag_Fire))
        Fire();
    else if (other.CompareTag(Tags::ElementTag_Ice) && isFiring)
        PutOut();
}

void WoodElement::OnUpdate() {
    BaseDotElement::OnUpdate();  // the fall-away
    if (!isFiring || !gameObject().activeInHierarchy()) return;
    if (!fire) {
        const engine::Vec3 at =
            transform().position() + engine::Vec3{FireElement::InsideUnitCircle() * 0.1f, 0};
        if (FireElement* flame = FireElement::SpawnFlame(at)) {
            fire = FireElement::Ref(flame);
            flame->Fire(cntDelayFiring);
            flame->Anchor();
            flame->transform().SetParent(&transform(), true);  // it rides on the block
        }
    }
    cntDelayFiring -= engine::Time::deltaTime();
    if (sprite_ && timeFire > 0) {
        // Chars as it burns.
        const float t = engine::mathf::Clamp01(1 - cntDelayFiring / timeFire);
        sprite_->color = engine::Color::Lerp(engine::Color::White(), CHARRED, t);
    }
    if (cntDelayFiring < 0) {
        const engine::Vec3 at = transform().position();
        DespawnThis();
        SpawnAsh(at);
    }
}

void WoodElement::DespawnThis() {
    if (FireElement* flame = fire.Get()) flame->BurnOn(1);
    fire.Reset();
    BaseDotElement::DespawnThis();
}
