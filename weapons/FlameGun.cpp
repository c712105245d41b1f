/*
 * Turns the pulse rhythm into starting and stopping the jet found on the gun's shot object;
 * without a jet both switches do nothing.
 */
#include "weapons/FlameGun.h"

#include "engine/GameObject.h"
#include "weapons/FlameGunBullet.h"
#include "weapons/WeaponClass.h"

void FlameGun::OnCreate() {
    BasePulseGun::OnCreate();
    jet = bulletPrefab ? bulletPrefab->GetComponent<FlameGunBullet>() : nullptr;
    if (jet) jet->SetParentOwned(this);
}

void FlameGun::SwitchOn() {
    if (jet) jet->Active();
}

void FlameGun::SwitchOff() {
    if (jet) jet->Deactive();
}

REGISTER_COMPONENT(FlameGun) {
    RegisterPulseGunClass<FlameGun>("FlameGun");
}
