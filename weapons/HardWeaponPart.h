#pragma once
// An extra collider piece of a blade: its trigger contacts count as the blade's own.
#include "engine/Component.h"

class HardWeapon;

class HardWeaponPart : public engine::Component {
public:
    HardWeapon* hardWeapon = nullptr;  // template: the weapon's root

    HardWeaponPart();
    void OnTriggerEnter(engine::Collider& other) override;
};
