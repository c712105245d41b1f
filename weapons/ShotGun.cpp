/*
 * Registers ShotGun as a plain component, without the weapon template fields.
 */
#include "weapons/ShotGun.h"

#include "engine/ComponentRegistry.h"

REGISTER_COMPONENT(ShotGun) {
    engine::ComponentRegistry::Get().Add<ShotGun>("ShotGun");
}
