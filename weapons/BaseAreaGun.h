#pragma once
// A gun that switches an area object of its own on and off: the sound gun (2 s waves) and the
// two resizing guns (3 s of light).
#include "weapons/BasePulseGun.h"

class BaseAreaGun : public BasePulseGun {
public:
    void OnCreate() override;

protected:
    void SwitchOn() override;
    void SwitchOff() override;
};
