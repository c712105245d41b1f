#pragma once
// A light saber: a hilt whose blades light up when a hand takes it, in one colour chosen anew each
// time it comes out of the pool. Each blade cuts the first thing it meets after being lit.
#include <vector>

#include "engine/Math.h"
#include "weapons/BaseGunController.h"

class LightSaberBullet;

class LightSaber : public BaseGunController {
public:
    std::vector<engine::GameObject*> bulletPrefabs;  // template: the blade objects
    std::vector<engine::Color> colors;               // template
    std::vector<LightSaberBullet*> blades;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void AutoActive() override;
    void StopActive() override;

private:
    void SetBladesActive(bool on);
};
