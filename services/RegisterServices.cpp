/*
 * Adds AdsMgr to the component registry under the name "AdsMgr".
 */
#include "services/RegisterServices.h"

#include "engine/ComponentRegistry.h"
#include "services/AdsMgr.h"

void RegisterServicesComponents() {
    engine::ComponentRegistry::Get().Add<AdsMgr>("AdsMgr");
}
