#include "maps/RegisterMaps.h"

#include "engine/ComponentRegistry.h"
#include "maps/CreateMapController.h"

void RegisterMapsComponents() {
    engine::ComponentRegistry::Get()
        .Add<CreateMapController>("CreateMapController")
        .Field("isCreateMap", &CreateMapController::isCreateMap)
        .Field("authoredMapFolder", &CreateMapController::authoredMapFolder);
}
