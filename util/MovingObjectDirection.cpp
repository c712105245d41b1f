#include "util/MovingObjectDirection.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

using namespace engine;

void MovingObjectDirection::OnUpdate() {
    transform().Translate(transform().up() * (speed * Time::deltaTime()));
}
