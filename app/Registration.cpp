/*
 * Prepares the process for loading templates: the root manager's makers and the layers are set
 * first, then each folder registers its component classes.
 */
#include "app/Registration.h"

#include "app/GameBootstrap.h"
#include "characters/RegisterCharacters.h"
#include "core/LayermaskMgr.h"
#include "core/RegisterCore.h"
#include "elements/RegisterElements.h"
#include "engine/RegisterEngine.h"
#include "machines/RegisterMachines.h"
#include "maps/RegisterMaps.h"
#include "plants/RegisterPlants.h"
#include "services/RegisterServices.h"
#include "ui/RegisterUi.h"
#include "util/RegisterUtil.h"
#include "weapons/RegisterWeapons.h"
#include "world/RegisterWorld.h"

void RegisterAllComponents() {
    // Later calls return at once. The flag is set before the work, so a nested call returns too;
    // it has no locking, so calls must not come from several threads at the same time.
    static bool done = false;
    if (done) return;
    done = true;
    GameBootstrap::Compose();  // a root manager made by hand gets the same sub-managers
    LayermaskMgr::DefineLayers();  // templates name their layers when they are parsed
    engine::RegisterEngineComponents();
    RegisterCoreComponents();
    RegisterUtilComponents();
    RegisterServicesComponents();
    RegisterElementsComponents();
    RegisterCharactersComponents();
    RegisterMachinesComponents();
    RegisterPlantsComponents();
    RegisterWeaponsComponents();
    RegisterWorldComponents();
    RegisterMapsComponents();
    RegisterUiComponents();
}
