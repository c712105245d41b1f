#pragma once
// Bursts of bolts; the string makes no flash in the rhythm (a single use flashes).
#include "weapons/MachineGunController.h"

class CrossBow : public MachineGunController {
protected:
    void Shoot() override { SpawnShot(bulletPrefab, false); }
};
