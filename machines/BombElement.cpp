/*
 * Sets the bomb's blast and fuse values and adds contact triggers to the shared explosive
 * behaviour.
 */
#include "machines/BombElement.h"

#include "core/PrefabsMgr.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/physics/Collision.h"
#include "machines/RegisterExplosiveClass.h"

BombElement::BombElement() {
    // Twenty sparks 18 degrees apart close a full ring of 360 degrees.
    blast = {1.2f, 10, 20, 18, PrefabName::Smoke};
    fuseMin = 3, fuseMax = 5;
    isFuseLive = true;
    thawDelay = 100;
}

void BombElement::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    if (!collision.gameObject || !gameObject().activeInHierarchy()) return;
    const engine::GameObject& other = *collision.gameObject;
    // StartExplode does not look at isFreezing, so a frozen bomb goes off here too.
    if (other.CompareTag(Tags::ElementTag_Fire) || other.CompareTag(Tags::ElementTag_Thunder)) StartExplode(0);
}

REGISTER_COMPONENT(BombElement) {
    RegisterExplosiveClass<BombElement>("BombElement");
}
