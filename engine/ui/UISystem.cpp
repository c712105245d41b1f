#include "engine/ui/UISystem.h"

namespace engine {

bool UISystem::IsPointerOverUIElement() { return false; }

GameObject* UISystem::ElementUnderPointer() { return nullptr; }

}  // namespace engine
