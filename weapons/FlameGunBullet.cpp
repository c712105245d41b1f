/*
 * Plays and stops the flame particles on request and keeps a link to the weapon they belong to.
 */
#include "weapons/FlameGunBullet.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "weapons/BaseWeaponController.h"

void FlameGunBullet::OnCreate() {
    // An effect that is already assigned is kept; otherwise the one on this object is used.
    if (!fire) fire = GetComponent<engine::ParticleSystem>();
}

void FlameGunBullet::Active() {
    if (fire) fire->Play();
}

void FlameGunBullet::Deactive() {
    if (fire) fire->Stop();
}

BaseWeaponController* FlameGunBullet::GetParentOwned() {
    // The raw pointer is handed out only while the object reference still resolves, so a destroyed
    // weapon reads as null.
    return weaponRef_.Get() ? weaponParent_ : nullptr;
}

void FlameGunBullet::SetParentOwned(BaseWeaponController* _parent) {
    weaponParent_ = _parent;
    weaponRef_ = _parent ? &_parent->gameObject() : nullptr;
}

void FlameGunBullet::SetOwned(engine::Transform*) {
    engine::Log::Error("SetOwned is not supported by the flame jet");
}

REGISTER_COMPONENT(FlameGunBullet) {
    engine::ComponentRegistry::Get().Add<FlameGunBullet>("FlameGunBullet");
}
