#pragma once
// The visible cloud of poison gas: it drifts until its effect has finished, then goes back to its pool.
#include "engine/Component.h"

class PoisonElement : public engine::Component {
public:
    PoisonElement() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnParticleSystemStopped() override;
};
