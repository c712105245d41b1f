#pragma once
// A stick that bursts on what it hits (held or not, never its holder): damage and a five-pointed
// star of sparks from the touched point.
#include "weapons/HardWeapon.h"

class ExplosionStick : public HardWeapon {
public:
    static constexpr int SPARKS = 5;
    void OnHardTrigger(engine::Collider& other) override;
};
