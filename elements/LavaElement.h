#pragma once
// A lava block: what touches it catches fire, and explosives go off. Frozen, it sets into a stone
// block at the same place.
#include "core/IFreezing.h"
#include "elements/BaseDotElement.h"

class LavaElement : public BaseDotElement, public IFreezing {
public:
    LavaElement() { SetWantsContacts(true); }
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Freeze(bool unfrozen) override;
    void UnFreeze() override {}
};
