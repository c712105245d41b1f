#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld* current = nullptr;
}

PhysicsWorld::PhysicsWorld() {
    previous_ = current;
    current = this;
}
PhysicsWorld::~PhysicsWorld() {
    if (current == this) current = previous_;
}
PhysicsWorld& PhysicsWorld::Get() { return *current; }
void PhysicsWorld::Step(float) {}

}  // namespace engine
