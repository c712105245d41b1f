#pragma once
// A coal block. It lights like wood (fire or lightning touching it, a flame's particles, or Fire) and
// burns with a flame of its own for timeFire - 1 or timeFire seconds, then leaves ash (while the
// loose-material total allows). Ice particles or freezing put it out; StopFire (snow) only drops the
// current flame, and the still-burning coal lights a new one on the next frame.
#include "core/IFire.h"
#include "core/IFreezing.h"
#include "elements/BaseDotElement.h"
#include "elements/FireElement.h"

namespace engine {
class SpriteRenderer;
}

class CoalElement : public BaseDotElement, public IFire, public IFreezing {
public:
    float timeFire = 8;  // template: seconds of burning
    float cntDelayFiring = 0;
    bool isFiring = false;
    FireElement::Ref fire;               // the flame of this block, or none
    engine::GameObject* glow = nullptr;  // template: embers shown while it burns

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnParticleHit(engine::GameObject& other) override;

    // Lights the coal; the time is ignored (coal burns for its own timeFire).
    void Fire(float time) override;
    void StopFire() override;
    void Freeze(bool unfrozen) override;
    void UnFreeze() override {}

private:
    void Ignite();
    void PutOut();
    void MakeSolid();
    void ShowGlow(bool shown);
    engine::SpriteRenderer* glowSprite_ = nullptr;
};
