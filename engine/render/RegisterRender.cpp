#include "engine/render/RegisterRender.h"

#include "engine/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents() {}

}  // namespace engine
