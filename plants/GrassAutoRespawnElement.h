#pragma once
// Grass that grows back where it was, timeAutoRespawn seconds after fire, poison or acid took it
// (never after it was erased or cleared).
#include "plants/GrassElement.h"

class GrassAutoRespawnElement : public GrassElement {
public:
    float timeAutoRespawn = 3;

    void OnEnable() override;
    void OnDisable() override;
    void RespawnThis();

protected:
    bool isRespawning() const override { return true; }
    void OnBurnStarted(float seconds) override { timeAutoRespawn = seconds + 1; }

private:
    MulticastEvent::Id respawnSubscription_ = 0;
};
