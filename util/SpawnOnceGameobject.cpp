#include "util/SpawnOnceGameobject.h"

#include "engine/Prefab.h"

bool SpawnOnceGameobject::isSpawned = false;

void SpawnOnceGameobject::OnStart() {
    if (isSpawned) return;
    isSpawned = true;
    for (const engine::Prefab* p : listPrefabs)
        if (p) p->Instantiate({}, {});
}
