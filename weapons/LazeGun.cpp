/*
 * Hands the beam object its muzzle and owner once at creation, then switches it with the pulse
 * rhythm.
 */
#include "weapons/LazeGun.h"

#include "engine/GameObject.h"
#include "weapons/BaseBeamBullet.h"
#include "weapons/WeaponClass.h"

void LazeGun::OnCreate() {
    BasePulseGun::OnCreate();
    beam = bulletPrefab ? bulletPrefab->GetComponent<BaseBeamBullet>() : nullptr;
    if (beam) {
        beam->SetPoint(trHeadGun);
        beam->SetParentOwned(this);
    }
}

void LazeGun::SwitchOn() {
    if (!beam) return;
    // The object is active before Active is called, and SwitchOff deactivates it only after
    // Deactive.
    beam->gameObject().SetActive(true);
    beam->Active();
}

void LazeGun::SwitchOff() {
    if (!beam) return;
    beam->Deactive();
    beam->gameObject().SetActive(false);
}

REGISTER_COMPONENT(LazeGun) {
    RegisterPulseGunClass<LazeGun>("LazeGun");
}
