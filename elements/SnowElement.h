#pragma once
// A snowfall: it snows for its effect's start lifetime plus deltaLifetime, rests delayActiveTime
// seconds and snows again, for as long as it exists. Its flakes put out what burns and freeze nothing.
#include "elements/BaseDotElement.h"

namespace engine {
class ParticleSystem;
}

class SnowElement : public BaseDotElement {
public:
    void Describe(nlohmann::json& out) const override;
    float deltaLifetime = 3;    // template: added to the start lifetime for each fall
    float delayActiveTime = 2;  // seconds of rest between falls
    float _cntLifeTime = 0, _cntDelayActiveTime = 0;
    engine::ParticleSystem* particle = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnParticleHit(engine::GameObject& other) override;
    void OnParticleSystemStopped() override;

    bool isSnowing() const { return _cntLifeTime > 0; }

private:
    float FallTime() const;  // seconds of the next fall
};
