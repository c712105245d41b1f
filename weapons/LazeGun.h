#pragma once
// A one-second laser pulse, then a pause of delay2Spawn seconds.
#include "weapons/BasePulseGun.h"

class BaseBeamBullet;

class LazeGun : public BasePulseGun {
public:
    BaseBeamBullet* beam = nullptr;

    LazeGun() { onTime = 1; }
    void OnCreate() override;

protected:
    void SwitchOn() override;
    void SwitchOff() override;
};
