#pragma once
// A black hole: pulls every body in range towards itself and swallows what touches its core (a
// whole humanoid when one of its limbs does). Flames, ice and what is tagged to be left alone stay.
#include "elements/BaseHoleElement.h"

class BlackHoleElement : public BaseHoleElement {
public:
    // What goes when `touched` falls in: a limb takes its whole owner (the object its pool handed
    // out), anything else goes by itself.
    static engine::GameObject& Swallowed(engine::GameObject& touched);

protected:
    float FieldSign() const override { return -1; }
    void Touch(const engine::Collision& collision) override;
};
