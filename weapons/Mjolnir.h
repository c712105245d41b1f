#pragma once
// The hammer that calls lightning: whatever with a body it touches (held or not, never its
// holder) gets a lightning element one unit above it, riding with the hammer.
#include "weapons/HardWeapon.h"

class Mjolnir : public HardWeapon {
public:
    void OnHardTrigger(engine::Collider& other) override;
};
