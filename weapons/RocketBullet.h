#pragma once
// A rocket: on the first thing it hits it acts on it (titanium too), clears the loose grains
// within half a unit, sets trees there burning, and explodes into flames and smoke.
#include <vector>

#include "weapons/BaseFlyingBullet.h"

class RocketBullet : public BaseFlyingBullet {
public:
    static constexpr float BLAST_RADIUS = 0.5f;
    static constexpr int FLAMES = 3;

    void OnCreate() override;

protected:
    bool OnHit(engine::Collider& collider, engine::Vec2 point) override;

private:
    std::vector<engine::Collider*> near_;
};
