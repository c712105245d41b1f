/*
 * Registers CrossBow as a component through the helper for burst guns.
 */
#include "weapons/CrossBow.h"

#include "weapons/WeaponClass.h"

REGISTER_COMPONENT(CrossBow) {
    RegisterBurstGunClass<CrossBow>("CrossBow");
}
