#pragma once
// The devil's arm: held it freezes what it sweeps through.
#include "weapons/HardWeapon.h"

class LingCerberusDevilArm : public HardWeapon {
public:
    void OnHardTrigger(engine::Collider& other) override;
};
