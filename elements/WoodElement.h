#pragma once
// A wooden block. Fire or lightning touching it, or a flame's particles, set it burning: a flame rides
// on the block for timeFire - 1 or timeFire seconds, then the block leaves and ash falls where it was
// (while the loose-material total allows). Ice particles put it out. A burning block that is cleared
// leaves its flame to burn on for about a second.
#include "elements/BaseDotElement.h"
#include "elements/FireElement.h"

namespace engine {
class SpriteRenderer;
}

class WoodElement : public BaseDotElement {
public:
    float timeFire = 6;  // template: seconds of burning
    float cntDelayFiring = 0;
    bool isFiring = false;
    FireElement::Ref fire;  // the flame of this block, or none

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnParticleHit(engine::GameObject& other) override;
    void DespawnThis() override;
    // Sets the block burning (the laser does this).
    void Fire();

private:
    void PutOut();
    engine::SpriteRenderer* sprite_ = nullptr;
};
