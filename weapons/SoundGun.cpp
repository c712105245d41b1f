/*
 * Registers the sound gun with the pulse gun fields; BaseAreaGun supplies its behaviour.
 */
#include "weapons/SoundGun.h"

#include "weapons/WeaponClass.h"

REGISTER_COMPONENT(SoundGun) {
    RegisterPulseGunClass<SoundGun>("SoundGun");
}
