/*
 * Replaces the generic push and damage with a lightning strike on targets that implement IThunder,
 * and only while the blade is held.
 */
#include "weapons/Katana.h"

#include "core/IThunder.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "weapons/WeaponClass.h"

void Katana::OnHardTrigger(engine::Collider& other) {
    if (!IsTarget(other)) return;
    if (auto* thunder = other.gameObject().GetComponent<IThunder>()) thunder->LightningStrike(SHOCK);
}

REGISTER_COMPONENT(Katana) {
    RegisterWeaponClass<Katana>("Katana");
}
