#pragma once
#include "engine/Component.h"

// Returns its object to the pool `timeDelay` seconds after each activation.
class AutoDeSpawn : public engine::Component {
public:
    float timeDelay = 1.0f;
    bool ignoreTimescale = false;      // wait in real time
    float probalityNoDespawn = -1.0f;  // above zero: the object stays

    AutoDeSpawn() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ieDespawn();
};
