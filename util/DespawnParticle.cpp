/*
 * Hands the object back to the pool when the particle system reports its stop.
 */
#include "util/DespawnParticle.h"

#include "engine/ComponentRegistry.h"
#include "engine/ObjectPool.h"

void DespawnParticle::OnParticleSystemStopped() { engine::ObjectPool::Return(&gameObject()); }

REGISTER_COMPONENT(DespawnParticle) {
    engine::ComponentRegistry::Get().Add<DespawnParticle>("DespawnParticle");
}
