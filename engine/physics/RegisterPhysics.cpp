#include "engine/physics/RegisterPhysics.h"

#include "engine/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents() {}

}  // namespace engine
