#pragma once
// A fire source that never burns out: it blazes for its effect's start lifetime plus deltaLifetime,
// goes dark for delayActiveTime seconds and blazes again, for as long as it exists. Its particles act
// like a flame's; ice removes it.
#include <vector>

#include "elements/BaseDotElement.h"

namespace engine {
class ParticleSystem;
}

class InfernoFireElement : public BaseDotElement {
public:
    void Describe(nlohmann::json& out) const override;
    float deltaLifetime = 4;    // template: added to the start lifetime for each blaze
    float delayActiveTime = 3;  // seconds dark between blazes
    float _cntLifeTime = 0, _cntDelayActiveTime = 0;
    // Every particle effect of the object and its children; the first is its own effect.
    std::vector<engine::ParticleSystem*> listParticle;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnParticleHit(engine::GameObject& other) override;
    void OnParticleSystemStopped() override;

    bool isBurning() const { return _cntLifeTime > 0; }

private:
    engine::ParticleSystem* own() const { return listParticle.empty() ? nullptr : listParticle.front(); }
    float BlazeTime() const;  // seconds of the next blaze
    void PlayAll();
    void StopAll();
    bool isTemplateLooping_ = true;
};
