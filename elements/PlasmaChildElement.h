#pragma once
// The burst of a plasma ball: what its particles reach is shocked for a while and set burning.
#include "engine/Component.h"

class PlasmaChildElement : public engine::Component {
public:
    static constexpr float SHOCK_TIME = 3.0f;

    PlasmaChildElement() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnParticleHit(engine::GameObject& other) override;
};
