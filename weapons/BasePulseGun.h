#pragma once
// A gun whose shot is part of itself (a beam, a jet, a wave, a light): its rhythm switches the shot
// on for onTime seconds, then off for delay2Spawn seconds, for as long as it is held and active.
// StopActive and deactivation switch it off at once; a single use does nothing.
#include "weapons/BaseGunController.h"

class BasePulseGun : public BaseGunController {
public:
    float delay2Spawn = 0;
    float onTime = 1;                            // set by each class
    engine::GameObject* bulletPrefab = nullptr;  // the shot object inside the gun

    void OnEnable() override;
    void OnDisable() override;
    void AutoActive() override;
    void StopActive() override;

protected:
    virtual void SwitchOn() = 0;
    virtual void SwitchOff() = 0;

private:
    engine::Routine iePulse();
};
