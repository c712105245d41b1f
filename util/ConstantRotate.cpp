/*
 * Rotates the object a little each frame around one chosen axis.
 */
#include "util/ConstantRotate.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using namespace engine;

void ConstantRotate::OnUpdate() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 50 degrees per
    // second over a 0.02-second frame gives a step of 1 degree.
    const float step = rotateSpeed * Time::deltaTime();
    switch (axisRotate) {
        case 1:
            transform().Rotate({step, 0, 0});
            break;
        case 2:
            transform().Rotate({0, step, 0});
            break;
        case 3:
            transform().Rotate({0, 0, step});
            break;
        default:
            break;
    }
}

REGISTER_COMPONENT(ConstantRotate) {
    engine::ComponentRegistry::Get().Add<ConstantRotate>("ConstantRotate")
        .Field("rotateSpeed", &ConstantRotate::rotateSpeed)
        .Field("axisRotate", &ConstantRotate::axisRotate);
}
