/*
 * Passes particle hits, fire and freezing on a part to the plant above it in the hierarchy;
 * without such a plant the calls do nothing.
 */
#include "plants/PlantPart.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "plants/BasePlantElement.h"

BasePlantElement* PlantPart::Plant() const {
    engine::Transform* parent = transform().parent();
    // The search starts at the parent and is repeated for each call, so a part moved to another
    // plant reaches the new one.
    return parent ? parent->gameObject().GetComponentInParent<BasePlantElement>() : nullptr;
}

void PlantPart::OnParticleHit(engine::GameObject& other) {
    if (BasePlantElement* plant = Plant()) plant->OnParticleHit(other);
}

void PlantPart::Fire(float time) {
    if (BasePlantElement* plant = Plant()) plant->Fire(time);
}

void PlantPart::StopFire() {
    if (BasePlantElement* plant = Plant()) plant->StopFire();
}

void PlantPart::Freeze(bool unfrozen) {
    if (BasePlantElement* plant = Plant()) plant->Freeze(unfrozen);
}

void PlantPart::UnFreeze() {
    if (BasePlantElement* plant = Plant()) plant->UnFreeze();
}

REGISTER_COMPONENT(PlantPart) {
    engine::ComponentRegistry::Get().Add<PlantPart>("PlantPart");
}
