/*
 * Pulses by activating and deactivating one object, bulletPrefab, rather than by spawning shots.
 */
#include "weapons/BaseAreaGun.h"

#include "core/IBullet.h"
#include "engine/GameObject.h"

void BaseAreaGun::OnCreate() {
    BasePulseGun::OnCreate();
    // Set once here, since the same area serves every pulse.
    if (auto* area = bulletPrefab ? bulletPrefab->GetComponent<IBullet>() : nullptr)
        area->SetParentOwned(this);
}

void BaseAreaGun::SwitchOn() {
    if (bulletPrefab) bulletPrefab->SetActive(true);
}

void BaseAreaGun::SwitchOff() {
    if (bulletPrefab) bulletPrefab->SetActive(false);
}
