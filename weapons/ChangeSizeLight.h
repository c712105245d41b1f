#pragma once
// The resizing guns' light: every physics step it grows (Maximize) or shrinks (Minimize) by one
// small step each body that is inside it, except its gun's holder. It keeps its own list of what
// entered and has not left, so the step does not hang on a stay report per pair.
#include <vector>

#include "core/SharedEnums.h"
#include "engine/ObjectId.h"
#include "weapons/BaseAreaBullet.h"

class ChangeSizeLight : public BaseAreaBullet {
public:
    ChangeSizeType type = ChangeSizeType::Maximize;  // template field "changeSizeType"

    ChangeSizeLight();
    void OnCreate() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    std::vector<engine::ObjectRef> inside_;  // the touched colliders' objects
};
