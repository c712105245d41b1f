/*
 * Registers this area gun with the pulse gun fields, delay2Spawn among them.
 */
#include "weapons/SungPhongTo.h"

#include "weapons/WeaponClass.h"

REGISTER_COMPONENT(SungPhongTo) {
    RegisterPulseGunClass<SungPhongTo>("SungPhongTo");
}
