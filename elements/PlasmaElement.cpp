/*
 * Drives a ball's life from one routine, ieLife, since the component's update calls are switched
 * off. OnEnable starts it, each fixed step counts remaining down and calls Burst when due, and the
 * end despawns the ball. Contacts are handled apart from it in OnCollisionEnter, which shocks,
 * damages and ignites in that order. The enable and disable steps replace the base ones and keep
 * the registry's own count balanced through isCounted_.
 */
#include "elements/PlasmaElement.h"

#include <nlohmann/json.hpp>

#include "core/IDamage.h"
#include "core/IFire.h"
#include "core/ILiana.h"
#include "core/IThunder.h"
#include "core/IWorldRegistry.h"
#include "core/Tags.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

PlasmaElement::PlasmaElement() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
    SetWantsContacts(true);
}

void PlasmaElement::OnCreate() {
    BaseDotElement::OnCreate();
    plasma = GetComponentInChildren<engine::ParticleSystem>(true);
}

// Not the base step: no record, no clear-all subscription, no body restore.
void PlasmaElement::OnEnable() {
    StopAllRoutines();
    transform().SetLocalEulerAngles({0, 0, engine::Random::Range(0.0f, 360.0f)});
    StartRoutine(ieLife(lifeTime + engine::Random::Range(0.0f, EXTRA_LIFE_MAX)));
    if (IWorldRegistry* world = IWorldRegistry::instance) {
        world->ChangeOwnCount(elementType, 1);
        // Remembers that this ball was added, so OnDisable takes one off only for a ball that was
        // counted, even if the registry appeared in between.
        isCounted_ = true;
    }
}

void PlasmaElement::OnDisable() {
    StopAllRoutines();
    if (IWorldRegistry* world = IWorldRegistry::instance; world && isCounted_)
        world->ChangeOwnCount(elementType, -1);
    isCounted_ = false;
}

// With a life of 5 seconds the ball bursts at about 2 and 4 seconds and despawns at 5. The burst
// is checked before the end, so one that falls due in the last step still happens.
engine::Routine PlasmaElement::ieLife(float time) {
    remaining = time;
    float sinceBurst = 0;
    while (true) {
        co_await engine::WaitForFixedUpdate();
        const float dt = engine::Time::fixedDeltaTime();
        remaining -= dt;
        sinceBurst += dt;
        if (sinceBurst >= TIME_BURST) {
            sinceBurst = 0;
            Burst();
        }
        if (remaining <= 0) {
            DespawnThis();
            co_return;
        }
    }
}

void PlasmaElement::Burst() {
    if (!plasma) return;
    // Each burst leaves at a new angle in the plane of the world.
    plasma->transform().SetLocalEulerAngles({0, 0, engine::Random::Range(0.0f, 360.0f)});
    plasma->Play();
}

void PlasmaElement::OnCollisionEnter(const engine::Collision& collision) {
    if (!gameObject().activeInHierarchy() || !collision.gameObject) return;
    engine::GameObject& other = *collision.gameObject;
    // The strike and the fire go to the object the collision names, the damage to the one that
    // owns the touched collider; without a collider they are the same.
    engine::GameObject& touched = collision.collider ? collision.collider->gameObject() : other;
    // A liana burns at the tile the plasma touched.
    if (other.CompareTag(Tags::ElementTag_Liana) && collision.collider)
        if (auto* liana = other.GetComponent<ILiana>()) liana->SetTileFiring(*collision.collider);
    if (auto* t = other.GetComponent<IThunder>()) t->LightningStrike(-1);
    // The strike or the damage can remove the object, so it is checked again before each further
    // step.
    if (!other.activeInHierarchy()) return;
    if (auto* d = touched.GetComponent<IDamage>()) d->TakeDamage(TOUCH_DAMAGE);
    if (!other.activeInHierarchy()) return;
    if (auto* f = other.GetComponent<IFire>()) f->Fire(-1);
}

void PlasmaElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["remaining"] = remaining;
}

REGISTER_COMPONENT(PlasmaElement) {
    RegisterElementClass<PlasmaElement>("PlasmaElement");
}
