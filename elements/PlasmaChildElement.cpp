/*
 * Shocks and then ignites what the burst's particles hit, leaving out the object that carries this
 * component. The strike may deactivate the target, so that is checked before the fire.
 */
#include "elements/PlasmaChildElement.h"

#include "core/IFire.h"
#include "core/IThunder.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

void PlasmaChildElement::OnParticleHit(engine::GameObject& other) {
    if (&other == &gameObject()) return;
    if (auto* t = other.GetComponent<IThunder>()) t->LightningStrike(SHOCK_TIME);
    if (!other.activeInHierarchy()) return;
    if (auto* f = other.GetComponent<IFire>()) f->Fire(-1);
}

REGISTER_COMPONENT(PlasmaChildElement) {
    engine::ComponentRegistry::Get().Add<PlasmaChildElement>("PlasmaChildElement");
}
