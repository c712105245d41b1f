/*
 * Sets the blast's numbers and, on each update, resets the local rotation so the bomb stays
 * upright, then runs the inherited fall-away countdown.
 */
#include "machines/NuclearBomb.h"

#include "core/PrefabsMgr.h"
#include "engine/Transform.h"
#include "machines/RegisterExplosiveClass.h"

NuclearBomb::NuclearBomb() {
    blast = {5, 100, 100, 3.6f, PrefabName::NuclearExplosion};
    isTumbling = false;
    refreezes = true;
    fuseMin = 0.9f, fuseMax = 1;  // a short wait that sets nothing off
    SetWantsUpdate(true);
}

void NuclearBomb::OnUpdate() {
    transform().SetLocalRotation({});
    CountDownFallAway();
}

REGISTER_COMPONENT(NuclearBomb) {
    RegisterExplosiveClass<NuclearBomb>("NuclearBomb");
}
