/*
 * Shifts the object each frame along its up axis, read anew each time, so turning the object also
 * bends its path.
 */
#include "util/MovingObjectDirection.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using namespace engine;

void MovingObjectDirection::OnUpdate() {
    transform().Translate(transform().up() * (speed * Time::deltaTime()));
}

REGISTER_COMPONENT(MovingObjectDirection) {
    engine::ComponentRegistry::Get().Add<MovingObjectDirection>("MovingObjectDirection").Field("speed", &MovingObjectDirection::speed);
}
