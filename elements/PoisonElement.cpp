/*
 * Returns the cloud to its pool as soon as its particle effect reports that it has stopped.
 */
#include "elements/PoisonElement.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"

void PoisonElement::OnParticleSystemStopped() {
    engine::ObjectPool::Return(&gameObject());
}

REGISTER_COMPONENT(PoisonElement) {
    engine::ComponentRegistry::Get().Add<PoisonElement>("PoisonElement");
}
