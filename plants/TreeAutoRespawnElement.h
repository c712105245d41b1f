#pragma once
// A tree that grows back where it last stood (where it stuck on solid ground, else where it became
// active), timeAutoRespawn seconds after fire, poison or acid took it.
#include "plants/TreeElement.h"

class TreeAutoRespawnElement : public TreeElement {
public:
    engine::Vec3 initPos{};
    float timeAutoRespawn = 3;

    void OnEnable() override;
    void OnDisable() override;
    void StopFire() override;
    void RespawnThis();

protected:
    void OnBurnStarted(float seconds) override { timeAutoRespawn = seconds + 1; }
    void OnStopped() override;

private:
    MulticastEvent::Id respawnSubscription_ = 0;
};
