#include "engine/particles/RegisterParticles.h"

#include "engine/ComponentRegistry.h"

namespace engine {

void RegisterParticlesComponents() {}

}  // namespace engine
