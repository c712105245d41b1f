#pragma once
// A freeze trap: a ragdoll's limb stepping on it near its centre, or a blast, sets it off once: it
// freezes everything freezable within FREEZE_RADIUS and bursts into ice.
#include <nlohmann/json_fwd.hpp>

#include "core/IBomb.h"
#include "elements/BaseDotElement.h"

class FreezeTrap : public BaseDotElement, public IBomb {
public:
    static constexpr float FREEZE_RADIUS = 1;
    static constexpr float STEP_RADIUS = 0.5f;  // a limb touching farther out does not set it off

    FreezeTrap() { SetWantsContacts(true); }
    void Describe(nlohmann::json& out) const override;
    bool exploded = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void StartExplode(float delayTime) override;
};
