/*
 * Freezes a target on contact. HardWeapon's own trigger handler is not called, so unlike Reaper
 * this weapon adds nothing of that handler's effect.
 */
#include "weapons/LingCerberusDevilArm.h"

#include "core/IFreezing.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "weapons/WeaponClass.h"

void LingCerberusDevilArm::OnHardTrigger(engine::Collider& other) {
    if (!IsTarget(other)) return;
    if (auto* freezing = other.gameObject().GetComponent<IFreezing>()) freezing->Freeze(true);
}

REGISTER_COMPONENT(LingCerberusDevilArm) {
    RegisterWeaponClass<LingCerberusDevilArm>("LingCerberusDevilArm");
}
