/*
 * Keeps who owns an area and tells subclasses which touched transforms to spare. A live weapon's
 * IsBodyPart decides first; without one, the list filled by SetOwned does, for classes that keep
 * it.
 */
#include "weapons/BaseAreaBullet.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "weapons/BaseWeaponController.h"

namespace {

void AddSubtree(engine::Transform& t, std::vector<engine::Transform*>& out) {
    out.push_back(&t);
    for (engine::Transform* child : t.children()) AddSubtree(*child, out);
}

}  // namespace

BaseWeaponController* BaseAreaBullet::GetParentOwned() {
    // weaponRef_ guards the raw pointer: once the weapon's object is gone, this gives null.
    return weaponRef_.Get() ? weaponParent_ : nullptr;
}

void BaseAreaBullet::SetParentOwned(BaseWeaponController* _parent) {
    weaponParent_ = _parent;
    weaponRef_ = _parent ? &_parent->gameObject() : nullptr;
}

void BaseAreaBullet::SetOwned(engine::Transform* trOwned) {
    if (!KeepsOwnedList()) {
        engine::Log::Error("SetOwned is not supported by this area");
        return;
    }
    parentOwnedBodyPart.clear();
    if (trOwned) AddSubtree(*trOwned, parentOwnedBodyPart);
}

bool BaseAreaBullet::PassesOwnerFilter(const engine::Transform& t) {
    if (BaseWeaponController* weapon = GetParentOwned()) return !weapon->IsBodyPart(t);
    // With neither a weapon nor a list, nothing passes the filter.
    if (!KeepsOwnedList()) return false;
    for (const engine::Transform* p : parentOwnedBodyPart)
        if (p == &t) return false;
    return true;
}
