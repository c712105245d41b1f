/*
 * Runs the registration of each engine module in a fixed order; a static flag, set before the
 * first of them, makes later calls return at once.
 */
#include "engine/RegisterEngine.h"

#include "engine/anim/RegisterAnim.h"
#include "engine/particles/RegisterParticles.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "engine/ui/RegisterUi.h"

namespace engine {

void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterParticlesComponents();
    RegisterAnimComponents();
    RegisterUiComponents();
}

}  // namespace engine
