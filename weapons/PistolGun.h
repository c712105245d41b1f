#pragma once
// Single shots, each after a random pause between minFireRate and maxFireRate seconds.
#include "weapons/BaseGunController.h"

class PistolGun : public BaseGunController {
public:
    float minFireRate = 0, maxFireRate = 0;
    const engine::Prefab* bulletPrefab = nullptr;

    void OnCreate() override;
    void Active() override;
    void AutoActive() override;

private:
    engine::Routine ieFire();
};
