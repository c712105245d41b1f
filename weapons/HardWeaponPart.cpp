/*
 * Passes the trigger contacts of an extra collider to its weapon through the virtual
 * OnHardTrigger, so a subclass's own reaction applies.
 */
#include "weapons/HardWeaponPart.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "weapons/HardWeapon.h"

HardWeaponPart::HardWeaponPart() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
    SetWantsContacts(true);
}

void HardWeaponPart::OnTriggerEnter(engine::Collider& other) {
    if (hardWeapon) hardWeapon->OnHardTrigger(other);
}

REGISTER_COMPONENT(HardWeaponPart) {
    engine::ComponentRegistry::Get()
        .Add<HardWeaponPart>("HardWeaponPart")
        .Setter("hardWeapon", [](HardWeaponPart& p, const engine::FieldValue& v) {
            engine::GameObject* g = nullptr;
            v.Read(g);
            // The template gives an object, not a component; if it has no HardWeapon, the part
            // ignores its contacts.
            p.hardWeapon = g ? g->GetComponent<HardWeapon>() : nullptr;
        });
}
