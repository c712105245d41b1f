/*
 * Finds a template's parts by name and words the warnings for those not found; a missing part
 * costs a log line and a nullptr.
 */
#include "engine/Component.h"
#include "engine/ui/UIScreen.h"

#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"

namespace engine {

const std::string& UIScreen::screenName() const {
    const GameObject& g = gameObject();
    // An object with a pool marker goes by its template's name; without a marker or prefab its own
    // name serves.
    if (g.poolMarker && g.poolMarker->prefab) return g.poolMarker->prefab->name();
    return g.name();
}

Transform* UIScreen::FindPartTransform(const char* childName, bool isOptional) const {
    Transform* t = transform().FindRecursive(childName);
    if (!t && !isOptional) Log::Warning("screen '" + screenName() + "' has no part '" + childName + "'");
    return t;
}

void UIScreen::WarnNoComponent(const char* childName) const {
    Log::Warning("screen '" + screenName() + "': part '" + std::string(childName) +
                 "' lacks the expected component");
}

}  // namespace engine
