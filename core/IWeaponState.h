#pragma once
// What a holder asks of an item before it takes it in hand: what it is, whether another hand has it
// already, and whether it is frozen solid.
#include "core/DotElementType.h"

class IWeaponState {
public:
    virtual ~IWeaponState() = default;
    virtual DotElementType WeaponType() const = 0;
    virtual bool IsHeld() const = 0;
    virtual bool IsFrozen() const = 0;
};
