#pragma once
#include "engine/Component.h"

// Deactivates its object `timeDelay` seconds after each activation, without returning it to a pool.
class AutoDisable : public engine::Component {
public:
    float timeDelay = 1.0f;
    bool ignoreTimescale = false;

    AutoDisable() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ieDisable();
};
