/*
 * Lets HardWeapon handle the touch first, then freezes the object if it counts as a target.
 */
#include "weapons/Reaper.h"

#include "core/IFreezing.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "weapons/WeaponClass.h"

void Reaper::OnHardTrigger(engine::Collider& other) {
    // Called before the IsTarget test, so the base handler sees every touch and just the freeze
    // depends on that test.
    HardWeapon::OnHardTrigger(other);
    if (!IsTarget(other)) return;
    if (auto* freezing = other.gameObject().GetComponent<IFreezing>()) freezing->Freeze(true);
}

REGISTER_COMPONENT(Reaper) {
    RegisterWeaponClass<Reaper>("Reaper");
}
