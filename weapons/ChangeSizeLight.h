#pragma once
// The resizing guns' light: every physics step it grows (Maximize) or shrinks (Minimize) by one
// small step each body that stays in it, except its gun's holder.
#include "core/SharedEnums.h"
#include "weapons/BaseAreaBullet.h"

class ChangeSizeLight : public BaseAreaBullet {
public:
    ChangeSizeType type = ChangeSizeType::Maximize;  // template field "changeSizeType"

    ChangeSizeLight() { SetWantsContactStay(true); }
    void OnTriggerStay(engine::Collider& other) override;
};
