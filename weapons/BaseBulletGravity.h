#pragma once
// The gravity gun's shot: what it hits floats weightless and recovers by itself. It flies on
// through a black hole.
#include "weapons/BaseFlyingBullet.h"

class BaseBulletGravity : public BaseFlyingBullet {
protected:
    bool OnHit(engine::Collider& collider, engine::Vec2 point) override;
};
