#include "engine/anim/RegisterAnim.h"

#include "engine/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents() {}

}  // namespace engine
