/*
 * Alternates between snowing and resting by handing its two timers to StepBurstCycle from
 * OnUpdate. The first callback stops the effect; the second plays it again and gives the length of
 * the new fall. Flakes that hit something burning call StopFire on it.
 */
#include "elements/SnowElement.h"

#include <nlohmann/json.hpp>

#include "core/IFire.h"
#include "elements/BurstCycle.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "core/IWorldRegistry.h"

void SnowElement::OnCreate() {
    BaseDotElement::OnCreate();
    particle = GetComponentInChildren<engine::ParticleSystem>(true);
}

void SnowElement::OnEnable() {
    BaseDotElement::OnEnable();
    if (particle) particle->SetLooping(true);
    // Starts with a full fall and no rest pending, whatever the timers held at the last use.
    _cntDelayActiveTime = 0;
    _cntLifeTime = FallTime();
}

float SnowElement::FallTime() const {
    // A start lifetime of 5 with deltaLifetime 3 gives 8 seconds; without an effect deltaLifetime
    // is used alone.
    return (particle ? particle->startLifetimeConstant() : 0) + deltaLifetime;
}

void SnowElement::OnUpdate() {
    StepBurstCycle(
        _cntLifeTime, _cntDelayActiveTime, delayActiveTime, engine::Time::deltaTime(),
        [this] {
            if (particle) particle->Stop();
        },
        [this] {
            if (particle) particle->Play();
            return FallTime();
        });
}

void SnowElement::OnParticleHit(engine::GameObject& other) {
    BaseDotElement::OnParticleHit(other);
    if (auto* fire = other.GetComponent<IFire>()) fire->StopFire();
}

void SnowElement::OnParticleSystemStopped() {
    // Unlike ice, a stopped snowfall is not returned to the pool here, since it has to snow again
    // after its rest.
    if (IWorldRegistry::instance) IWorldRegistry::instance->AdoptIntoWorld(gameObject());
}

void SnowElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["isSnowing"] = isSnowing();
}

REGISTER_COMPONENT(SnowElement) {
    RegisterElementClass<SnowElement>("SnowElement")
        .Field("deltaLifetime", &SnowElement::deltaLifetime)
        .Field("delayActiveTime", &SnowElement::delayActiveTime);
}
