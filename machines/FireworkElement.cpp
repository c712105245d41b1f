/*
 * Plays a firework in two phases, both run from OnUpdate: first `cntLifeTime` counts down while
 * the effect loops, then looping is switched off and the object waits for its particle systems to
 * die out before it despawns. The list of systems is gathered once in OnCreate and reused on each
 * activation.
 */
#include "machines/FireworkElement.h"

#include <nlohmann/json.hpp>

#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"

void FireworkElement::OnCreate() {
    BaseDotElement::OnCreate();
    particle = GetComponentInChildren<engine::ParticleSystem>(true);
    gameObject().GetComponentsInChildren(systems_, true);
}

void FireworkElement::SetLooping(bool loop) {
    for (engine::ParticleSystem* ps : systems_) ps->SetLooping(loop);
}

void FireworkElement::OnEnable() {
    BaseDotElement::OnEnable();
    // A start lifetime of 3 with the default delta of 0.5 burns between 2.5 and 3.5 s. Without a
    // particle system the count is 0 and OnUpdate goes straight to the alive check.
    cntLifeTime = particle ? particle->startLifetimeConstant() + engine::Random::Range(-deltaLifetime, deltaLifetime) : 0;
    SetWantsUpdate(true);
}

void FireworkElement::OnDisable() {
    BaseDotElement::OnDisable();
    // Nothing turns looping back on: a firework from the pool plays its effect once.
    SetLooping(false);
}

void FireworkElement::OnUpdate() {
    if (cntLifeTime > 0) {
        cntLifeTime -= engine::Time::deltaTime();
        if (cntLifeTime < 0) SetLooping(false);
        // Returning here keeps the firework in place for the whole countdown, even if no particle
        // is alive at that moment.
        return;
    }
    // The effect sits at the tube's mouth, on a child: the firework watches it end.
    bool isAlive = false;
    for (engine::ParticleSystem* ps : systems_) isAlive = isAlive || ps->IsAlive();
    if (!isAlive) DespawnThis();
}

void FireworkElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["burning"] = cntLifeTime > 0;
}

REGISTER_COMPONENT(FireworkElement) {
    RegisterElementClass<FireworkElement>("FireworkElement").Field("deltaLifetime", &FireworkElement::deltaLifetime);
}
