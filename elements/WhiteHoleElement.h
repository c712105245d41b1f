#pragma once
// A white hole: pushes every body in range away, and gives what touches its core a shove: a
// humanoid (anything that answers the gravity contract) twenty times as hard as a plain body.
#include "elements/BaseHoleElement.h"

class WhiteHoleElement : public BaseHoleElement {
public:
    static constexpr float HUMAN_PUSH_FACTOR = 20.0f;

    float force = 10.0f;  // template: the shove of a touch, in force units for one step

protected:
    float FieldSign() const override { return 1; }
    void Touch(const engine::Collision& collision) override;
};
