#include "util/DespawnParticle.h"

#include "engine/ObjectPool.h"

void DespawnParticle::OnParticleSystemStopped() { engine::ObjectPool::Return(&gameObject()); }
