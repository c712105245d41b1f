#include "elements/SnowElement.h"

#include "core/IFire.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "world/OmbricDustMgr.h"

void SnowElement::OnCreate() {
    BaseDotElement::OnCreate();
    particle = GetComponentInChildren<engine::ParticleSystem>(true);
}

void SnowElement::OnEnable() {
    BaseDotElement::OnEnable();
    if (particle) particle->SetLooping(true);
    _cntDelayActiveTime = 0;
    _cntLifeTime = (particle ? particle->startLifetimeConstant() : 0) + deltaLifetime;
}

void SnowElement::OnUpdate() {
    const float dt = engine::Time::deltaTime();
    if (_cntLifeTime > 0) {
        _cntLifeTime -= dt;
        if (_cntLifeTime < 0) {
            if (particle) particle->Stop();
            _cntDelayActiveTime = delayActiveTime;
        }
    }
    if (_cntDelayActiveTime > 0) {
        _cntDelayActiveTime -= dt;
        if (_cntDelayActiveTime < 0) {
            if (particle) particle->Play();
            _cntLifeTime = (particle ? particle->startLifetimeConstant() : 0) + deltaLifetime;
        }
    }
}

void SnowElement::OnParticleHit(engine::GameObject& other) {
    BaseDotElement::OnParticleHit(other);
    if (auto* fire = other.GetComponent<IFire>()) fire->StopFire();
}

void SnowElement::OnParticleSystemStopped() {
    if (OmbricDustMgr::instance) OmbricDustMgr::instance->AdoptIntoWorld(gameObject());
}
