/*
 * Turns a contact into SetOff, which also stops waiting routines; touches while frozen are
 * dropped, not remembered for the thaw.
 */
#include "machines/ImpactExplosive.h"

#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/physics/Collision.h"

void ImpactExplosive::OnCollisionEnter(const engine::Collision& collision) {
    BaseDotElement::OnCollisionEnter(collision);
    if (!collision.gameObject || !gameObject().activeInHierarchy() || isFreezing) return;
    if (!collision.gameObject->CompareTag(Tags::ElementTag_BlackHole)) SetOff();
}
