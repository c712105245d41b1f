#pragma once
// A ball of plasma: it hangs where it is placed for lifeTime plus up to 2 seconds, bursting every
// 2 seconds; what touches it is shocked, hurt and set burning, and so is what its burst reaches
// (PlasmaChildElement). It keeps its own count and stays out of the world registry, so clearing
// the world leaves it to burn out by itself.
#include "elements/BaseDotElement.h"

namespace engine {
class ParticleSystem;
}

class PlasmaElement : public BaseDotElement {
public:
    static constexpr float TIME_BURST = 2.0f;      // seconds between two bursts
    static constexpr float EXTRA_LIFE_MAX = 2.0f;  // a ball lives lifeTime plus up to this
    static constexpr float TOUCH_DAMAGE = 20.0f;

    engine::ParticleSystem* plasma = nullptr;  // the burst, on a child of the ball
    float remaining = 0;                       // seconds of life left

    PlasmaElement();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnParticleHit(engine::GameObject&) override {}
    void Describe(nlohmann::json& out) const override;

private:
    engine::Routine ieLife(float time);
    void Burst();
    bool isCounted_ = false;
};
