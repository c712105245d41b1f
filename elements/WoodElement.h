#pragma once
// A wooden block: a combustible block whose flame rides on it for timeFire - 1 or timeFire seconds; it
// chars as it burns and falls away like any item. A burning block that is cleared leaves its flame to
// burn on for about a second.
#include "elements/CombustibleBlock.h"

namespace engine {
class SpriteRenderer;
}

class WoodElement : public CombustibleBlock {
public:
    float timeFire = 6;  // template: seconds of burning

    void OnCreate() override;
    void OnEnable() override;
    void DespawnThis() override;
    // Sets the block burning (the laser does this).
    void Fire();

protected:
    float burnTime() const override { return timeFire; }
    bool isFlameOnBlock() const override { return true; }
    bool isFallingAway() const override { return true; }
    void OnBurning() override;

private:
    engine::SpriteRenderer* sprite_ = nullptr;
};
