#pragma once
// The plain bullet of the pistol, rifles and machine guns: on the first thing it meets it deals its
// damage (or sets off, burns, knocks loose what it met), sparks, and goes back to the pool.
#include "weapons/BaseFlyingBullet.h"

class BaseBulletController : public BaseFlyingBullet {
public:
    static constexpr float DAMAGE = 5;

    // What a bullet does to what it met; shared with the flare and the rocket.
    static void BulletEffect(engine::GameObject& other, engine::Vec2 at);

protected:
    bool OnHit(engine::Collider& collider, engine::Vec2 point) override;
    bool KeepsOwnedList() const override { return true; }
};
