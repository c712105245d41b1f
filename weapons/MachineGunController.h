#pragma once
// Bursts: maxBullet1Spawn shots, each after a random pause between minFireRate and maxFireRate
// seconds, then a reload of delay2Spawn seconds. The machine gun, the rifle, the gatling gun and
// the shotgun (pellets, see BaseGunController) are this class with their own numbers.
#include "weapons/BaseGunController.h"

class MachineGunController : public BaseGunController {
public:
    float minFireRate = 0, maxFireRate = 0, delay2Spawn = 0;
    int maxBullet1Spawn = 0;
    const engine::Prefab* bulletPrefab = nullptr;

    void OnCreate() override;
    void Active() override;
    void AutoActive() override;

protected:
    virtual void Shoot() { SpawnShot(bulletPrefab); }

private:
    engine::Routine ieFire();
};
