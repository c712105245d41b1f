#pragma once
// Between a holder and its weapon.

namespace engine {
class Transform;
}

class IWeapon {
public:
    virtual ~IWeapon() = default;
    virtual void Active() = 0;      // one use; weapons call it only on themselves
    virtual void AutoActive() = 0;  // keep using itself (firing, swinging)
    virtual void StopActive() = 0;
    // Records every transform under `trOwned` (the owner's root) as the owner's body.
    virtual void SetOwned(engine::Transform* trOwned) = 0;
    virtual void Hold() = 0;  // held: no longer offered for pick-up
    virtual void Drop() = 0;  // forgets the owner and is offered for pick-up again
};
