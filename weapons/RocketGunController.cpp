/*
 * Registers the rocket gun with the burst gun fields; MachineGunController does the firing.
 */
#include "weapons/RocketGunController.h"

#include "weapons/WeaponClass.h"

REGISTER_COMPONENT(RocketGunController) {
    RegisterBurstGunClass<RocketGunController>("RocketGunController");
}
