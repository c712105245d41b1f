#include "elements/CoalElement.h"

#include <cmath>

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

void CoalElement::MakeSolid() {
    if (auto* box = GetComponent<engine::Collider>()) box->SetTrigger(false);
}

void CoalElement::ShowGlow(bool shown) {
    if (glow && glow->activeSelf() != shown) glow->SetActive(shown);
}

void CoalElement::OnCreate() {
    BaseDotElement::OnCreate();
    if (glow) glowSprite_ = glow->GetComponent<engine::SpriteRenderer>();
}

void CoalElement::OnEnable() {
    BaseDotElement::OnEnable();
    isFiring = false;
    fire.Reset();
    MakeSolid();
    ShowGlow(false);
}

void CoalElement::OnDisable() {
    BaseDotElement::OnDisable();
    StopAllRoutines();
    isFiring = false;
    fire.Reset();  // the flame is at the world root and burns out by itself
    MakeSolid();
    ShowGlow(false);
}

void CoalElement::Ignite() {
    if (isFiring) return;
    isFiring = true;
    cntDelayFiring = timeFire + static_cast<float>(engine::Random::Range(-1, 1));
    ShowGlow(true);
}

void CoalElement::PutOut() {
    isFiring = false;
    ShowGlow(false);
    StopFire();
}

void CoalElement::Fire(float) {
    Ignite();
}

void CoalElement::StopFire() {
    if (FireElement* flame = fire.Get()) flame->ReturnToPool();
    fire.Reset();
}

void CoalElement::Freeze(bool) {
    if (isFiring) PutOut();
}

void CoalElement::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    if (!gameObject().activeInHierarchy() || !collision.gameObject) return;
    const engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag(Tags::ElementTag_Fire) || other.CompareTag(Tags::ElementTag_Thunder)) Ignite();
}

void CoalElement::OnParticleHit(engine::GameObject& other) {
    BaseDotElement::OnParticleHit(other);
    if (other.CompareTag(Tags::ElementTag_Fire))
        Ignite();
    else if (other.CompareTag(Tags::ElementTag_Ice) && isFiring)
        PutOut();
}

void CoalElement::OnUpdate() {
    // No fall-away: coal stays where it was laid.
    if (!isFiring) return;
    if (glowSprite_) {
        // The embers breathe, each block at its own pace.
        const float phase = static_cast<float>(gameObject().id().index % 17);
        glowSprite_->color.a =
            0.7f + 0.3f * std::sin(static_cast<float>(engine::Time::time()) * 6.0f + phase);
    }
    if (!fire) {
        const engine::Vec3 at =
            transform().position() + engine::Vec3{FireElement::InsideUnitCircle() * 0.1f, 0};
        if (FireElement* flame = FireElement::SpawnFlame(at)) {
            fire = FireElement::Ref(flame);
            flame->Fire(cntDelayFiring);
            flame->Anchor();
        }
    }
    cntDelayFiring -= engine::Time::deltaTime();
    if (cntDelayFiring < 0) {
        const engine::Vec3 at = transform().position();
        engine::ObjectPool::Return(&gameObject());
        OmbricDustMgr* dust = OmbricDustMgr::instance;
        GameMgr* game = GameMgr::instance;
        if (!dust || !game || !game->prefabsMgr || dust->cnt_dot_element >= GameConfig::LIMIT_DOT_ELEMENT)
            return;
        if (const engine::Prefab* ash = game->prefabsMgr->GetDotElementPrefab(DotElementType::Ash))
            if (engine::GameObject* g = engine::ObjectPool::Spawn(*ash, at)) dust->AdoptIntoWorld(*g);
    }
}
