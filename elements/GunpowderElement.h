#pragma once
// Gunpowder: a fire, a spark or lightning touching a grain makes it burst into sparks (the base
// element's contact reaction, which this class keeps).
#include "elements/BaseDotElement.h"

class GunpowderElement : public BaseDotElement {
public:
    GunpowderElement() { SetWantsContacts(true); }
    void OnCollisionEnter(const engine::Collision& collision) override {
        BaseDotElement::OnCollisionEnter(collision);
    }
};
