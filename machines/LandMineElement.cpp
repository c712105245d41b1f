/*
 * Gives the mine a blast with zero damage and turns a collision with a non-boundary object into a
 * StartExplode call with argument 0.
 */
#include "machines/LandMineElement.h"

#include "core/PrefabsMgr.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/physics/Collision.h"
#include "machines/RegisterExplosiveClass.h"

LandMineElement::LandMineElement() {
    blast = {1.2f, 0, 20, 18, PrefabName::Smoke};
}

void LandMineElement::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    // Tested after the base handler, so a mine no longer active by then does not explode.
    if (!collision.gameObject || !gameObject().activeInHierarchy() || isFreezing) return;
    if (!collision.gameObject->CompareTag(Tags::Tag_Boundary)) StartExplode(0);
}

REGISTER_COMPONENT(LandMineElement) {
    RegisterExplosiveClass<LandMineElement>("LandMineElement");
}
