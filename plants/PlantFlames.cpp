/*
 * Lights flames as children of a plant and later hands them to the world, stops them or returns
 * them to the pool.
 */
#include "plants/PlantFlames.h"

#include "core/IWorldRegistry.h"
#include "elements/FireElement.h"
#include "engine/GameObject.h"

void PlantFlames::Light(engine::Vec3 at, float time, engine::Transform& plant) {
    FireElement* flame = FireElement::SpawnFlame(at);
    if (!flame) return;
    flame->Fire(time);
    flame->Anchor();
    flame->transform().SetParent(&plant, true);
    fires.emplace_back(flame);
}

void PlantFlames::Release() {
    // A listed flame may have vanished or gone inactive meanwhile, so both are tested.
    for (auto& ref : fires)
        if (FireElement* flame = ref.Get(); flame && flame->gameObject().activeSelf()) {
            // Adoption comes first, so that the plant's scale no longer affects the flame's own.
            if (IWorldRegistry::instance) IWorldRegistry::instance->AdoptIntoWorld(flame->gameObject());
            flame->SetDefaultScale();
        }
    fires.clear();
}

void PlantFlames::StopAll() {
    for (auto& ref : fires)
        if (FireElement* flame = ref.Get(); flame && flame->gameObject().activeSelf()) flame->StopFire();
}

void PlantFlames::ReturnAll() {
    for (auto& ref : fires)
        if (FireElement* flame = ref.Get(); flame && flame->gameObject().activeSelf()) flame->ReturnToPool();
    fires.clear();
}
