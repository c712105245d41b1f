/*
 * Spawns a thunder element above a touched object and hangs it on the hammer.
 */
#include "weapons/Mjolnir.h"

#include "core/IDamage.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "weapons/ProjectileMgr.h"
#include "weapons/WeaponClass.h"

void Mjolnir::OnHardTrigger(engine::Collider& other) {
    // IDamage serves just as the test for a body here; this handler deals no damage itself.
    if (IsBodyPart(other.transform()) || !other.gameObject().GetComponent<IDamage>()) return;
    const engine::Vec2 at = other.transform().position().xy() + engine::Vec2{0, 1};
    // SpawnElement gives null when there is no template, and then nothing is attached.
    if (engine::GameObject* thunder = ProjectileMgr::SpawnElement(DotElementType::Thunder, at))
        thunder->transform().SetParent(&transform(), true);
}

REGISTER_COMPONENT(Mjolnir) {
    RegisterWeaponClass<Mjolnir>("Mjolnir");
}
