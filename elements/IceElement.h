#pragma once
// Ice: an emitter of freezing particles. What its particles or its own collider touch is frozen and
// put out. It emits for its effect's start lifetime (give or take deltaLifetime), or as long as
// SetIce says, and returns to the pool when its last particles are gone.
#include "elements/BaseDotElement.h"

namespace engine {
class ParticleSystem;
}

class IceElement : public BaseDotElement {
public:
    IceElement() { SetWantsContacts(true); }
    void Describe(nlohmann::json& out) const override;
    float deltaLifetime = 1;  // template: spread of the emitting time
    engine::ParticleSystem* particle = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnParticleHit(engine::GameObject& other) override;
    void OnParticleSystemStopped() override;

    // Emits for about `time` more seconds.
    void SetIce(float time);
    bool isLooping() const;

private:
    void Chill(engine::GameObject& other);
    bool isTemplateLooping_ = true;
};
