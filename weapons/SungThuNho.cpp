/*
 * Registers this area gun with the fields common to pulse guns.
 */
#include "weapons/SungThuNho.h"

#include "weapons/WeaponClass.h"

REGISTER_COMPONENT(SungThuNho) {
    RegisterPulseGunClass<SungThuNho>("SungThuNho");
}
