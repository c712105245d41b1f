/*
 * Burns a grain down through one routine. A collision with something that sets alight, or a
 * flame's particle, calls Ignite, which starts ieBurning once; that throws flames on a timer and
 * returns the grain to its pool. isFiring and burning hold this state, and both OnEnable and
 * OnDisable clear them, so a reused grain starts unlit.
 */
#include "elements/SawDustElement.h"

#include <nlohmann/json.hpp>

#include "core/Tags.h"
#include "elements/FireElement.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

void SawDustElement::OnEnable() {
    BaseDotElement::OnEnable();
    isFiring = false;
    burning = {};
    // A grain from the pool is always a solid grain again.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetTrigger(false);
}

void SawDustElement::OnDisable() {
    BaseDotElement::OnDisable();
    StopAllRoutines();
    isFiring = false;
    burning = {};
}

void SawDustElement::Ignite() {
    // A burning grain touched again keeps its first countdown.
    if (isFiring) return;
    isFiring = true;
    if (burning) StopRoutine(burning);
    burning = StartRoutine(ieBurning());
}

void SawDustElement::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    // The base reaction may already have removed the grain.
    if (gameObject().activeInHierarchy() && collision.gameObject &&
        FireElement::SetsAlight(*collision.gameObject))
        Ignite();
}

void SawDustElement::OnParticleHit(engine::GameObject& other) {
    BaseDotElement::OnParticleHit(other);
    // A flame's particles light a grain the way touching the flame does.
    if (other.CompareTag(Tags::ElementTag_Fire)) Ignite();
}

// Starting at 1.45, the countdown is at 0.05 after 14 flames and falls below zero with the 15th,
// so the grain goes after about 1.5 seconds. The flame comes before the check, so even a very
// short timeFire gives one.
engine::Routine SawDustElement::ieBurning() {
    cntDelayFiring = timeFire + engine::Random::Range(-TIME_SPREAD, TIME_SPREAD);
    while (true) {
        co_await engine::WaitForSeconds(FLAME_INTERVAL);
        FireElement::SpawnFlame(transform().position() +
                                engine::Vec3{FireElement::InsideUnitCircle() * 0.1f, 0});
        cntDelayFiring -= FLAME_INTERVAL;
        if (cntDelayFiring < 0) {
            burning = {};
            engine::ObjectPool::Return(&gameObject());
            co_return;
        }
    }
}

void SawDustElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["isFiring"] = isFiring;
}

REGISTER_COMPONENT(SawDustElement) {
    RegisterElementClass<SawDustElement>("SawDustElement").Field("timeFire", &SawDustElement::timeFire);
}
