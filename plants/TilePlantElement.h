#pragma once
// The tile of a liana: flames, lava and projectiles set it burning, freezing puts it out, poison
// rots it (through the contracts).
#include "core/IFire.h"
#include "core/IFreezing.h"
#include "core/IPoison.h"
#include "plants/BaseTilePlant.h"

class TilePlantElement : public BaseTilePlant, public IFreezing, public IFire, public IPoison {
public:
    void Fire(float) override { SetFiring(); }
    void StopFire() override { isFiring = false; }
    void Freeze(bool) override { isFiring = false; }
    void UnFreeze() override {}
    void Poison(float) override { SetPoison(); }
};
