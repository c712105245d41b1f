#pragma once
// A flower that grows back where it burned, timeAutoRespawn seconds after. Anything that sets things
// burning through the contract sets it burning as a flame's touch does.
#include "core/IFire.h"
#include "core/IFreezing.h"
#include "plants/FlowerElement.h"

class FlowerAutoRespawnElement : public FlowerElement, public IFire, public IFreezing {
public:
    float timeAutoRespawn = 3;
    engine::GameObject* effect_fire = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Fire(float time) override;
    void StopFire() override;
    void Freeze(bool) override {}
    void UnFreeze() override {}

protected:
    void OnBurnStarted(float seconds) override { timeAutoRespawn = seconds + 1; }
    void OnBurntOut() override;
};
