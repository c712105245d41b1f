/*
 * Registers the shield with the common weapon field alone.
 */
#include "weapons/Shield.h"

#include "weapons/WeaponClass.h"

REGISTER_COMPONENT(Shield) {
    RegisterWeaponClass<Shield>("Shield");
}
