/*
 * Declares a gun whose coroutine waits delay2Spawn before each shot, while Active fires
 * immediately, outside that rhythm.
 */
#pragma once
// Single shots, one every delay2Spawn seconds.
#include "weapons/BaseGunController.h"

class SniperRifle : public BaseGunController {
public:
    float delay2Spawn = 0;
    const engine::Prefab* bulletPrefab = nullptr;

    void OnCreate() override;
    void Active() override;
    void AutoActive() override;

private:
    engine::Routine ieFire();
};
