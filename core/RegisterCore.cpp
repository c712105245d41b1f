/*
 * Makes the core components known to the engine's registry, so templates can refer to them by
 * name. Layers are defined first, then each class is added along with the fields templates may
 * set.
 */
#include "core/RegisterCore.h"

#include "core/GameMgr.h"
#include "core/LayermaskMgr.h"
#include "core/SpriteMgr.h"
#include "engine/ComponentRegistry.h"

void RegisterCoreComponents() {
    // Templates name their layers when they are parsed.
    LayermaskMgr::DefineLayers();
    auto& r = engine::ComponentRegistry::Get();
    r.Add<GameMgr>("GameMgr");
    // The same field list stands in the SpriteMgr registration block; a renamed or added field has
    // to change in both.
    r.Add<SpriteMgr>("SpriteMgr")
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
