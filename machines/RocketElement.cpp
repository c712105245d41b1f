/*
 * Sets the blast's numbers and, on each update, holds the rocket at a half turn about z, which
 * keeps its nose down, before running the inherited fall-away countdown.
 */
#include "machines/RocketElement.h"

#include "core/PrefabsMgr.h"
#include "engine/Transform.h"
#include "machines/RegisterExplosiveClass.h"

RocketElement::RocketElement() {
    blast = {1.05f, 100, 20, 18, PrefabName::SmokeArcExplosion};
    isTumbling = false;
    refreezes = true;
    fuseMin = 0.9f, fuseMax = 1;  // a short wait that sets nothing off
    SetWantsUpdate(true);
}

void RocketElement::OnUpdate() {
    transform().SetLocalRotation(engine::Quat::Euler(0, 0, 180));
    CountDownFallAway();
}

REGISTER_COMPONENT(RocketElement) {
    RegisterExplosiveClass<RocketElement>("RocketElement");
}
