/*
 * Defines the shared hook, null at first, so IsBodyPart answers false until one is installed.
 */
#include "core/WeaponBody.h"

WeaponBody::Query WeaponBody::isBodyPart = nullptr;
