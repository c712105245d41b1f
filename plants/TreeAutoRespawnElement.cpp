/*
 * Adds regrowth to the tree by listening to its own despawn event while active, then handing type,
 * place and delay to RespawnLater.
 */
#include "plants/TreeAutoRespawnElement.h"

#include "engine/GameObject.h"
#include "plants/PlantSupport.h"
#include "plants/RegisterPlantClass.h"

void TreeAutoRespawnElement::OnEnable() {
    TreeElement::OnEnable();
    initPos = transform().position();
    // A pooled tree may carry the delay of an earlier burn: 6 s of burning would have left 7 here.
    timeAutoRespawn = 3;
    respawnSubscription_ = onDespawnPlant.Subscribe([this] { RespawnThis(); });
}

void TreeAutoRespawnElement::OnDisable() {
    // Without this, a reused tree would hold two subscriptions and grow back twice.
    onDespawnPlant.Unsubscribe(respawnSubscription_);
    respawnSubscription_ = 0;
    TreeElement::OnDisable();
}

void TreeAutoRespawnElement::OnStopped() {
    initPos = transform().position();
}

void TreeAutoRespawnElement::StopFire() {
    isFiring = false;  // the burning goes on and still ends the tree
}

void TreeAutoRespawnElement::RespawnThis() {
    plants::RespawnLater(elementType, initPos, timeAutoRespawn);
}

REGISTER_COMPONENT(TreeAutoRespawnElement) {
    auto b = RegisterElementClass<TreeAutoRespawnElement>("TreeAutoRespawnElement");
    // Inherited members go through InheritedField, which reads them into the derived object.
    InheritedField(b, "timeFire", &BasePlantElement::timeFire);
    InheritedField(b, "growUpTime", &BasePlantElement::growUpTime);
    InheritedField(b, "timeGrow", &TreeElement::timeGrow);
    InheritedField(b, "maxState", &TreeElement::maxState);
    b.Setter("waterToGrowup",
             [](TreeAutoRespawnElement& e, const engine::FieldValue& v) { ReadIntList(e.waterToGrowup, v); });
}
