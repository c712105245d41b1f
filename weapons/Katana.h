#pragma once
// A blade that shocks what it cuts for 1.5 s (then it burns), without damage or push.
#include "weapons/HardWeapon.h"

class Katana : public HardWeapon {
public:
    static constexpr float SHOCK = 1.5f;
    void OnHardTrigger(engine::Collider& other) override;
};
