/*
 * Registers the wand with the pulse gun fields; its behaviour is inherited.
 */
#include "weapons/MagicWand.h"

#include "weapons/WeaponClass.h"

REGISTER_COMPONENT(MagicWand) {
    RegisterPulseGunClass<MagicWand>("MagicWand");
}
