/*
 * Lists the item in the world registry's pet-food list from a delayed routine started on enable,
 * and cancels that routine and the listing on disable, so each use begins unavailable.
 */
#include "elements/BaseFoodElement.h"

#include <nlohmann/json.hpp>

#include "core/IWorldRegistry.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"

void BaseFoodElement::OnEnable() {
    BaseDotElement::OnEnable();
    isAvailable_ = false;
    StartRoutine(ieDelayAction(TIME_AVAILABLE, [this] {
        if (IWorldRegistry* world = IWorldRegistry::instance) world->Enlist(WorldList::PetFoods, &gameObject());
        isAvailable_ = true;
    }));
}

void BaseFoodElement::OnDisable() {
    BaseDotElement::OnDisable();
    // Cancels a delay still running, which would otherwise enlist an item already gone.
    StopAllRoutines();
    if (IWorldRegistry* world = IWorldRegistry::instance) world->Delist(WorldList::PetFoods, &gameObject());
    isAvailable_ = false;
}

void BaseFoodElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["isAvailable"] = isAvailable_;
}

REGISTER_COMPONENT(BaseFoodElement) {
    RegisterElementClass<BaseFoodElement>("BaseFoodElement");
}
