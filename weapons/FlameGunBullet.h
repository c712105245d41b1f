#pragma once
// The flame gun's jet: a particle effect whose flames, tagged "fire", set alight what they touch
// by the touched thing's own reaction to flames.
#include "core/IBullet.h"
#include "engine/Component.h"
#include "engine/ObjectId.h"

namespace engine {
class ParticleSystem;
}

class FlameGunBullet : public engine::Component, public IBullet {
public:
    engine::ParticleSystem* fire = nullptr;

    FlameGunBullet() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnCreate() override;
    void Active();
    void Deactive();

    BaseWeaponController* GetParentOwned() override;
    void SetParentOwned(BaseWeaponController* _parent) override;
    void SetOwned(engine::Transform* trOwned) override;

private:
    BaseWeaponController* weaponParent_ = nullptr;
    engine::ObjectRef weaponRef_;
};
