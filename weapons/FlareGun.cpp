/*
 * Registers FlareGun as a component through the helper for burst guns.
 */
#include "weapons/FlareGun.h"

#include "weapons/WeaponClass.h"

REGISTER_COMPONENT(FlareGun) {
    RegisterBurstGunClass<FlareGun>("FlareGun");
}
