#pragma once
// A poison gas tank: fire sets it off and it bursts into a poison cloud; any other knock, unless it
// is frozen, makes it leak. Untouched by fire it leaves the world lifeTime seconds after it came.
#include "machines/BaseExplosive.h"

namespace engine {
class ParticleSystem;
}

class PoisonGasTank : public BaseExplosive {
public:
    PoisonGasTank();
    engine::ParticleSystem* poison = nullptr;  // the leak, a child effect of the template

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Freeze(bool unfrozen) override;
    void UnFreeze() override;

protected:
    void GoOff() override;

private:
    bool isLeaking_ = false;
};
