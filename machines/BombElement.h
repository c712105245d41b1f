#pragma once
// A bomb: its fuse burns 3 to 5 s (it waits while frozen), fire or lightning touching it sets it off
// at once, frozen or not. Frozen, it thaws after 100 s.
#include "machines/BaseExplosive.h"

class BombElement : public BaseExplosive {
public:
    BombElement();
    void OnCollisionEnter(const engine::Collision& collision) override;
};
