#include "elements/InfernoFireElement.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "core/Tags.h"
#include "elements/BurstCycle.h"
#include "elements/FireElement.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "core/IWorldRegistry.h"

void InfernoFireElement::OnCreate() {
    BaseDotElement::OnCreate();
    listParticle.clear();
    gameObject().GetComponentsInChildren<engine::ParticleSystem>(listParticle, true);
    if (own()) isTemplateLooping_ = own()->looping;
}

float InfernoFireElement::BlazeTime() const {
    return (own() ? own()->startLifetimeConstant() : 0) + deltaLifetime;
}

void InfernoFireElement::PlayAll() {
    for (engine::ParticleSystem* ps : listParticle) ps->Play(false);
}

void InfernoFireElement::StopAll() {
    for (engine::ParticleSystem* ps : listParticle) ps->Stop(false);
}

void InfernoFireElement::OnEnable() {
    BaseDotElement::OnEnable();
    // Painting and loading stand the source up with a tilt about x for effects that emit along their
    // forward axis; ours emit along the up axis, so only the turn in the plane is kept (the record
    // made above still holds the tilt, as the map format has it).
    const engine::Vec3 up = transform().up();
    if (std::fabs(up.z) > 1e-4f) {
        const engine::Vec3 right = transform().right();
        const float turn = std::fabs(right.x) + std::fabs(right.y) > 1e-4f
                               ? std::atan2(right.y, right.x) * engine::RAD2DEG
                               : 0.0f;
        transform().SetEulerAngles({0, 0, turn});
    }
    _cntDelayActiveTime = 0;
    // A reused source blazes like a new one, whatever its last use switched off.
    if (own()) own()->SetLooping(isTemplateLooping_);
    _cntLifeTime = BlazeTime();
    PlayAll();
}

void InfernoFireElement::OnDisable() {
    BaseDotElement::OnDisable();
    if (own()) own()->SetLooping(false);
}

void InfernoFireElement::OnUpdate() {
    StepBurstCycle(
        _cntLifeTime, _cntDelayActiveTime, delayActiveTime, engine::Time::deltaTime(), [this] { StopAll(); },
        [this] {
            PlayAll();
            return BlazeTime();
        });
}

void InfernoFireElement::OnParticleHit(engine::GameObject& other) {
    BaseDotElement::OnParticleHit(other);
    if (FireElement::Scorch(gameObject(), other) && other.CompareTag(Tags::ElementTag_Ice))
        engine::ObjectPool::Return(&gameObject());
}

void InfernoFireElement::OnParticleSystemStopped() {
    if (IWorldRegistry::instance) IWorldRegistry::instance->AdoptIntoWorld(gameObject());
}

void InfernoFireElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["isBurning"] = isBurning();
}

REGISTER_COMPONENT(InfernoFireElement) {
    RegisterElementClass<InfernoFireElement>("InfernoFireElement")
        .Field("deltaLifetime", &InfernoFireElement::deltaLifetime)
        .Field("delayActiveTime", &InfernoFireElement::delayActiveTime);
}
