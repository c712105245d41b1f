#pragma once
// A land mine: the first touch of anything but the world's edge sets it off, unless it is frozen.
// Its blast deals no damage but still pushes and sets alight.
#include "machines/BaseExplosive.h"

class LandMineElement : public BaseExplosive {
public:
    LandMineElement();
    void OnCollisionEnter(const engine::Collision& collision) override;
};
