#pragma once
// A stationary area inside its gun (a sound wave, a resizing light), switched on and off by the
// gun's rhythm: a trigger that acts on what it touches except the gun's holder.
#include <vector>

#include "core/IBullet.h"
#include "engine/Component.h"
#include "engine/ObjectId.h"

class BaseAreaBullet : public engine::Component, public IBullet {
public:
    std::vector<engine::Transform*> parentOwnedBodyPart;

    BaseAreaBullet() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }

    BaseWeaponController* GetParentOwned() override;
    void SetParentOwned(BaseWeaponController* _parent) override;
    void SetOwned(engine::Transform* trOwned) override;

protected:
    virtual bool KeepsOwnedList() const { return false; }
    bool PassesOwnerFilter(const engine::Transform& t);

private:
    BaseWeaponController* weaponParent_ = nullptr;
    engine::ObjectRef weaponRef_;
};
