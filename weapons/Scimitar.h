#pragma once
// A flaming blade: held it shows its flames; a touch pushes five times as hard as a sword, hurts a
// little and sets the target burning for 3 s.
#include "weapons/HardWeapon.h"

namespace engine {
class ParticleSystem;
}

class Scimitar : public HardWeapon {
public:
    static constexpr float PUSH = 500, DAMAGE = 1, BURN = 3;
    engine::ParticleSystem* effectFire = nullptr;  // template

    void Hold() override;
    void Drop() override;
    void OnHardTrigger(engine::Collider& other) override;
};
