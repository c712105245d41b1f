#pragma once
#include "engine/Component.h"

namespace engine {
class ParticleSystem;
}

// A flying particle object: moves ahead along its forward axis at a random speed and returns
// itself to the pool after its effect's start lifetime.
class MyParticle : public engine::Component {
public:
    float minSpeed = 1.0f, maxSpeed = 2.0f;  // units per second

    MyParticle() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ieDespawn(float seconds);
    engine::ParticleSystem* particle_ = nullptr;
};
