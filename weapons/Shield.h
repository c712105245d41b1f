#pragma once
// A shield: held it is a trigger in the hand that catches shots aimed at its holder; it acts on
// nothing itself.
#include "weapons/HardWeapon.h"

class Shield : public HardWeapon {
public:
    void OnHardTrigger(engine::Collider&) override {}
};
