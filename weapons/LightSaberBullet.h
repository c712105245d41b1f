#pragma once
// A light saber's blade: a beam swordLength long along its start point's up axis. It cuts the
// first thing it meets after each Active: hurts it, sets it burning, sets a bomb off or takes a
// loose grain away.
#include "engine/Math.h"
#include "weapons/BaseBeamBullet.h"

class LightSaberBullet : public BaseBeamBullet {
public:
    static constexpr float DAMAGE = 5;
    float swordLength = 0.75f;

    void Deactive() override;  // the blade's collider stays on
    void SetColor(engine::Color c);

protected:
    void TakeEffect(engine::GameObject& other) override;
    engine::Vec2 Direction() const override;
    float Length() const override { return swordLength; }
};
