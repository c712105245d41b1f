/*
 * Runs one countdown, cntLifeTime, that decides how long the particle effect keeps looping.
 * OnEnable and SetIce start it, OnUpdate switches looping off when it runs below zero, and the
 * effect then dies down until OnParticleSystemStopped returns the object to its pool. Particle
 * hits and trigger contacts both end in Chill.
 */
#include "elements/IceElement.h"

#include <nlohmann/json.hpp>

#include "core/IFire.h"
#include "core/IFreezing.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

void IceElement::OnCreate() {
    BaseDotElement::OnCreate();
    // The looping flag is read here, before OnDisable or the countdown can switch it off, so that
    // OnEnable can restore it.
    particle = GetComponentInChildren<engine::ParticleSystem>(true);
    if (particle) isTemplateLooping_ = particle->looping;
}

void IceElement::OnEnable() {
    BaseDotElement::OnEnable();
    // A reused emitter runs like a new one, whatever its last use switched off.
    if (particle) particle->SetLooping(isTemplateLooping_);
    // With a start lifetime of 5 and deltaLifetime 1 it emits for 4 to 6 seconds; without an
    // effect the countdown is the spread alone and may start below zero.
    const float start = particle ? particle->startLifetimeConstant() : 0;
    cntLifeTime = start + engine::Random::Range(-deltaLifetime, deltaLifetime);
}

void IceElement::OnDisable() {
    BaseDotElement::OnDisable();
    if (particle) particle->SetLooping(false);
}

void IceElement::OnUpdate() {
    // Replaces the fall-away: the countdown is the emitting time.
    if (cntLifeTime <= 0) return;
    cntLifeTime -= engine::Time::deltaTime();
    if (cntLifeTime < 0 && particle) particle->SetLooping(false);
}

void IceElement::SetIce(float time) {
    if (particle) particle->SetLooping(true);
    cntLifeTime = time + engine::Random::Range(-deltaLifetime, deltaLifetime);
}

bool IceElement::isLooping() const {
    return particle && particle->looping;
}

void IceElement::Chill(engine::GameObject& other) {
    // Freezing first: a burning thing that is frozen is put out by it.
    if (auto* cold = other.GetComponent<IFreezing>()) cold->Freeze(true);
    // Freezing may take the object out of play, as LavaElement::Freeze does, and then there is
    // nothing left to put out.
    if (!other.activeInHierarchy()) return;
    if (auto* fire = other.GetComponent<IFire>()) fire->StopFire();
}

void IceElement::OnTriggerEnter(engine::Collider& other) {
    Chill(other.gameObject());
}

void IceElement::OnParticleHit(engine::GameObject& other) {
    BaseDotElement::OnParticleHit(other);
    Chill(other);
}

void IceElement::OnParticleSystemStopped() {
    engine::ObjectPool::Return(&gameObject());
}

void IceElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["isLooping"] = isLooping();
}

REGISTER_COMPONENT(IceElement) {
    RegisterElementClass<IceElement>("IceElement").Field("deltaLifetime", &IceElement::deltaLifetime);
}
