/*
 * Passes contact and trigger events on to the freezing interface of the object hit, and counts
 * down its own life to a return to the pool. The countdown also drives the fade of the sprite.
 */
#include "elements/FreezeZone.h"

#include "core/IFreezing.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteRenderer.h"

void FreezeZone::OnCreate() {
    BaseDotElement::OnCreate();
    sr = GetComponentInChildren<engine::SpriteRenderer>(true);
}

void FreezeZone::OnEnable() {
    BaseDotElement::OnEnable();
    if (sr) sr->color = engine::Color::White();
    // The integer Range adds -1 or 0, so a lifeTime of 5 lasts 4 or 5 seconds.
    cntLiftTime = lifeTime + static_cast<float>(engine::Random::Range(-1, 1));
}

void FreezeZone::OnDisable() {
    BaseDotElement::OnDisable();
    cntLiftTime = 0;
}

void FreezeZone::OnUpdate() {
    if (cntLiftTime <= 0) return;
    cntLiftTime -= engine::Time::deltaTime();
    // In the last second the time left is the alpha: 0.4 seconds gives 0.4. Clamping covers the
    // frame that passes zero.
    if (cntLiftTime < 1 && sr) sr->color = {1, 1, 1, engine::mathf::Clamp01(cntLiftTime)};
    if (cntLiftTime <= 0) engine::ObjectPool::Return(&gameObject());
}

void FreezeZone::FreezeThing(engine::GameObject& other) {
    if (auto* cold = other.GetComponent<IFreezing>()) cold->Freeze(true);
}

void FreezeZone::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    if (!gameObject().activeInHierarchy()) return;
    if (collision.collider) FreezeThing(collision.collider->gameObject());
}

void FreezeZone::OnTriggerEnter(engine::Collider& other) {
    FreezeThing(other.gameObject());
}

REGISTER_COMPONENT(FreezeZone) {
    RegisterElementClass<FreezeZone>("FreezeZone");
}
