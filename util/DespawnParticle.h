#pragma once
#include "engine/Component.h"

// Returns its object to the pool when its particle effect has finished playing.
class DespawnParticle : public engine::Component {
public:
    DespawnParticle() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnParticleSystemStopped() override;
};
