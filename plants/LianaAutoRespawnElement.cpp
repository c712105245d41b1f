/*
 * Queues a new element of the same type at the liana's position when it dies through its tiles,
 * and registers the class with the inherited liana fields plus the delay.
 */
#include "plants/LianaAutoRespawnElement.h"

#include "plants/PlantSupport.h"
#include "plants/RegisterPlantClass.h"

void LianaAutoRespawnElement::OnDiedOfTiles() {
    // Type and position go by value, as the liana is despawned right after this call.
    plants::RespawnLater(elementType, transform().position(), timeAutoRespawn);
}

REGISTER_COMPONENT(LianaAutoRespawnElement) {
    auto b = RegisterElementClass<LianaAutoRespawnElement>("LianaAutoRespawnElement");
    InheritedField(b, "maxLengthBody", &LianaElement::maxLengthBody);
    InheritedField(b, "deltaWaterGrowup", &LianaElement::deltaWaterGrowup);
    InheritedField(b, "minLengthSpawnLeaf", &LianaElement::minLengthSpawnLeaf);
    InheritedField(b, "minTimeGrowup", &LianaElement::minTimeGrowup);
    InheritedField(b, "sizeTileBody", &LianaElement::sizeTileBody);
    b.Field("timeAutoRespawn", &LianaAutoRespawnElement::timeAutoRespawn);
}
