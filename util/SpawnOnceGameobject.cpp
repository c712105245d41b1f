/*
 * A static flag shared by all instances lets one OnStart per run through to the prefab list.
 */
#include "util/SpawnOnceGameobject.h"

#include "engine/ComponentRegistry.h"
#include "engine/Prefab.h"

bool SpawnOnceGameobject::isSpawned = false;

void SpawnOnceGameobject::OnStart() {
    if (isSpawned) return;
    // Set before the loop, so copies of this component made by it spawn nothing.
    isSpawned = true;
    for (const engine::Prefab* p : listPrefabs)
        if (p) p->Instantiate({}, {});
}

REGISTER_COMPONENT(SpawnOnceGameobject) {
    engine::ComponentRegistry::Get().Add<SpawnOnceGameobject>("SpawnOnceGameobject").Field("listPrefabs", &SpawnOnceGameobject::listPrefabs);
}
