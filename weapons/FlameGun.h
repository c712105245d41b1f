#pragma once
// One second of flame jet, then a pause of delay2Spawn seconds.
#include "weapons/BasePulseGun.h"

class FlameGunBullet;

class FlameGun : public BasePulseGun {
public:
    FlameGunBullet* jet = nullptr;

    FlameGun() { onTime = 1; }
    void OnCreate() override;

protected:
    void SwitchOn() override;
    void SwitchOff() override;
};
