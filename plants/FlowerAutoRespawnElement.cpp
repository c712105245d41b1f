/*
 * Adds regrowth and a fire effect to the burning of FlowerElement. Fire shows the effect and calls
 * StartBurning; when the base routine runs out it calls OnBurntOut, which books the new flower. A
 * flower removed in another way does not reach that call and stays gone.
 */
#include "plants/FlowerAutoRespawnElement.h"

#include "engine/GameObject.h"
#include "plants/PlantSupport.h"
#include "plants/RegisterPlantClass.h"

void FlowerAutoRespawnElement::OnCreate() {
    FlowerElement::OnCreate();
    if (engine::Transform* t = transform().FindRecursive("effectFire")) effect_fire = &t->gameObject();
}

void FlowerAutoRespawnElement::OnEnable() {
    FlowerElement::OnEnable();
    // OnBurnStarted replaces this once a burning begins: a burn of 3.4 s gives a wait of 4.4 s.
    timeAutoRespawn = 3;
    plants::ShowEffect(effect_fire, false);
}

void FlowerAutoRespawnElement::OnDisable() {
    FlowerElement::OnDisable();
    plants::ShowEffect(effect_fire, false);
}

void FlowerAutoRespawnElement::Fire(float) {
    if (isFiring) return;
    plants::ShowEffect(effect_fire, true);
    StartBurning();
}

void FlowerAutoRespawnElement::StopFire() {
    isFiring = false;  // the burning goes on and still ends the flower
}

// Called before the despawn, while position and type are still this flower's.
void FlowerAutoRespawnElement::OnBurntOut() {
    plants::RespawnLater(elementType, transform().position(), timeAutoRespawn);
}

REGISTER_COMPONENT(FlowerAutoRespawnElement) {
    auto b = RegisterElementClass<FlowerAutoRespawnElement>("FlowerAutoRespawnElement");
    InheritedField(b, "waterToGrowup", &FlowerElement::waterToGrowup);
    InheritedField(b, "timeFire", &FlowerElement::timeFire);
    InheritedField(b, "waterToBloom", &FlowerElement::waterToBloom);
    InheritedField(b, "defaultScale", &FlowerElement::defaultScale);
}
