#pragma once
// The scythe: a blade's push and damage, then it freezes what it cut.
#include "weapons/HardWeapon.h"

class Reaper : public HardWeapon {
public:
    void OnHardTrigger(engine::Collider& other) override;
};
