/*
 * Listens for the onDespawnPlant that EndOfLife raises and books new grass at the same place. The
 * wait is 3 s after poison or acid, and the burn's length plus 1 s once a burning has begun.
 */
#include "plants/GrassAutoRespawnElement.h"

#include "plants/PlantSupport.h"
#include "plants/RegisterPlantClass.h"

void GrassAutoRespawnElement::OnEnable() {
    GrassElement::OnEnable();
    timeAutoRespawn = 3;
    respawnSubscription_ = onDespawnPlant.Subscribe([this] { RespawnThis(); });
}

void GrassAutoRespawnElement::OnDisable() {
    // A pooled plant is enabled many times; a subscription left behind would book one more plant
    // each life.
    onDespawnPlant.Unsubscribe(respawnSubscription_);
    respawnSubscription_ = 0;
    GrassElement::OnDisable();
}

void GrassAutoRespawnElement::RespawnThis() {
    plants::RespawnLater(elementType, transform().position(), timeAutoRespawn);
}

REGISTER_COMPONENT(GrassAutoRespawnElement) {
    auto b = RegisterElementClass<GrassAutoRespawnElement>("GrassAutoRespawnElement");
    InheritedField(b, "timeFire", &BasePlantElement::timeFire);
    InheritedField(b, "growUpTime", &BasePlantElement::growUpTime);
    InheritedField(b, "waterToGrowup", &GrassElement::waterToGrowup);
    InheritedField(b, "defaultScale", &GrassElement::defaultScale);
}
