#pragma once
// A sawdust grain. Fire or lightning touching it, or a flame's particles, set it burning: for about
// timeFire seconds it throws a new flame every 0.1 s, then it is gone, leaving no ash.
#include "elements/BaseDotElement.h"

class SawDustElement : public BaseDotElement {
public:
    SawDustElement() { SetWantsContacts(true); }
    void Describe(nlohmann::json& out) const override;
    static constexpr float FLAME_INTERVAL = 0.1f;
    static constexpr float TIME_SPREAD = 0.2f;

    float timeFire = 1.5f;  // template: seconds of burning
    float cntDelayFiring = 0;
    bool isFiring = false;
    engine::RoutineId burning{};

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnParticleHit(engine::GameObject& other) override;

private:
    void Ignite();
    engine::Routine ieBurning();
};
