/*
 * Registers SpriteMgr by name and ties template field names to its members. The quoted names are
 * what template data has to spell, "forzenColor" included, so correcting one here alone breaks the
 * match.
 */
#include "core/SpriteMgr.h"

#include "engine/ComponentRegistry.h"

REGISTER_COMPONENT(SpriteMgr) {
    engine::ComponentRegistry::Get().Add<SpriteMgr>("SpriteMgr")
        .Field("sprite_pump_active", &SpriteMgr::sprite_pump_active)
        .Field("sprite_pump_deactive", &SpriteMgr::sprite_pump_deactive)
        .Field("sprite_newSlot", &SpriteMgr::sprite_newSlot)
        .Field("pauseStopBtn", &SpriteMgr::pauseStopBtn)
        .Field("spriteGrassElements", &SpriteMgr::spriteGrassElements)
        .Field("spriteFlowers", &SpriteMgr::spriteFlowers)
        .Field("spriteBodyFlowers", &SpriteMgr::spriteBodyFlowers)
        .Field("spriteThunders", &SpriteMgr::spriteThunders)
        .Field("forzenColor", &SpriteMgr::forzenColor);
}
