#pragma once
// A bolt: it sticks in the first body it hits (damaging and pushing it, moving with it, gone 2 s
// later) or in a wall (gone 5 s later). It flies on through a black hole and hits nothing more.
#include "engine/ObjectId.h"
#include "weapons/BaseFlyingBullet.h"

class CrossbowBullet : public BaseFlyingBullet {
public:
    static constexpr float DAMAGE = 5, STUCK_IN_BODY = 2, STUCK_IN_WALL = 5;
    bool collided = false;
    float timeDespawn = STUCK_IN_WALL;

    void OnEnable() override;
    void OnFixedUpdate() override;

protected:
    bool OnHit(engine::Collider& collider, engine::Vec2 point) override;

private:
    engine::Routine ieDespawn(float t);
    engine::ObjectRef stuckIn_;  // the body it rides on, if any
    engine::Vec3 stuckAt_{};     // its position in the body's frame
    float stuckTurn_ = 0;        // its angle less the body's, degrees
};
