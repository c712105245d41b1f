/*
 * Registers GravityGun as a component through the helper for burst guns.
 */
#include "weapons/GravityGun.h"

#include "weapons/WeaponClass.h"

REGISTER_COMPONENT(GravityGun) {
    RegisterBurstGunClass<GravityGun>("GravityGun");
}
