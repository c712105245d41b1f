/*
 * Registers Animator under its name and ties field names to members; "controller" maps to
 * controllerPath and "unscaledTime" to useUnscaledTime, the others match.
 */
#include "engine/anim/RegisterAnim.h"

#include "engine/ComponentRegistry.h"
#include "engine/anim/Animator.h"

namespace engine {

void RegisterAnimComponents() {
    ComponentRegistry::Get()
        .Add<Animator>("Animator")
        .Field("controller", &Animator::controllerPath)
        .Field("speed", &Animator::speed)
        .Field("defaultState", &Animator::defaultState)
        .Field("unscaledTime", &Animator::useUnscaledTime);
}

}  // namespace engine
