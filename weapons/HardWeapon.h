#pragma once
// A blade or club. Loose it is a solid body that does nothing; held it becomes a trigger in the hand
// (kinematic, carried by the swing of the hand) and acts on what it sweeps through: the generic one
// pushes away from its pivot (harder the farther out the touch) and damages.
#include "weapons/BaseWeaponController.h"

namespace engine {
class Collider;
}

class HardWeapon : public BaseWeaponController {
public:
    static constexpr float PUSH = 100, DAMAGE = 3;

    HardWeapon() { SetWantsContacts(true); }

    void Hold() override;
    void Drop() override;
    void OnTriggerEnter(engine::Collider& other) override { OnHardTrigger(other); }
    // What a touch does; also called by the weapon's extra pieces (HardWeaponPart).
    virtual void OnHardTrigger(engine::Collider& other);

protected:
    // Held, and `other` is not the holder's.
    bool IsTarget(const engine::Collider& other) const;
    // The push of a touch: from the weapon's pivot to the touched object, times `factor`.
    void Push(engine::GameObject& target, float factor) const;
};
