#include "app/Registration.h"

#include "app/GameBootstrap.h"
#include "core/RegisterCore.h"
#include "elements/RegisterElements.h"
#include "engine/RegisterEngine.h"
#include "maps/RegisterMaps.h"
#include "services/RegisterServices.h"
#include "ui/RegisterToolbar.h"
#include "ui/RegisterUiScreens.h"
#include "util/RegisterUtil.h"
#include "world/RegisterWorld.h"

void RegisterAllComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    GameBootstrap::Compose();  // a root manager made by hand gets the same sub-managers
    engine::RegisterEngineComponents();
    RegisterUtilComponents();
    RegisterCoreComponents();
    RegisterWorldComponents();
    RegisterElementsComponents();
    RegisterMapsComponents();
    RegisterServicesComponents();
    RegisterUiScreensComponents();
    RegisterToolbarComponents();
}
