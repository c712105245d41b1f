#pragma once
// The laser beam: the first thing a pulse touches is hurt, set burning or set off, or, a loose
// grain, taken away.
#include "weapons/BaseBeamBullet.h"

class LazeBullet : public BaseBeamBullet {
public:
    static constexpr float DAMAGE = 5;

protected:
    void TakeEffect(engine::GameObject& other) override;
    bool KeepsOwnedList() const override { return true; }
};
