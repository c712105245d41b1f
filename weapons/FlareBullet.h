#pragma once
// A flare: it bursts on the first thing it hits (damaging, igniting coal, setting off a bomb or
// taking a grain away) or in the air explodeTime seconds after it was fired.
#include "weapons/BaseFlyingBullet.h"

class FlareBullet : public BaseFlyingBullet {
public:
    bool collided = false;
    float explodeTime = 3;

    void OnEnable() override;

protected:
    bool OnHit(engine::Collider& collider, engine::Vec2 point) override;

private:
    void Burst();
    engine::Routine ieExplode();
    engine::RoutineId timer_{};
};
