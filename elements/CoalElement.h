#pragma once
// A coal block: a combustible block that also lights from Fire, burns with a flame at the world root
// for timeFire - 1 or timeFire seconds with glowing embers, and stays where it was laid (no fall-away).
// Freezing puts it out too; StopFire (snow) only drops the current flame, and the still-burning coal
// lights a new one on the next frame.
#include "core/IFire.h"
#include "core/IFreezing.h"
#include "elements/CombustibleBlock.h"

namespace engine {
class SpriteRenderer;
}

class CoalElement : public CombustibleBlock, public IFire, public IFreezing {
public:
    float timeFire = 8;                  // template: seconds of burning
    engine::GameObject* glow = nullptr;  // template: embers shown while it burns

    void OnCreate() override;
    void OnDisable() override;

    // Lights the coal; the time is ignored (coal burns for its own timeFire).
    void Fire(float time) override;
    void StopFire() override;
    void Freeze(bool unfrozen) override;
    void UnFreeze() override {}

protected:
    float burnTime() const override { return timeFire; }
    bool isFlameOnBlock() const override { return false; }
    bool isFallingAway() const override { return false; }
    void OnFiringChanged(bool isBurning) override;
    void OnBurning() override;

private:
    engine::SpriteRenderer* glowSprite_ = nullptr;
};
