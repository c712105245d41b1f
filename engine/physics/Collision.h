#pragma once
// What a collision handler receives: the other side, seen from this side.
#include "engine/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;       // the other collider
    Collider* otherCollider = nullptr;  // this side's collider
    Rigidbody* rigidbody = nullptr;     // the other collider's body (nullptr if static)
    GameObject* gameObject =
        nullptr;              // the object owning the other body (the other collider's own when static)
    Vec2 point{}, normal{};   // first contact point (world) and normal, from the other towards this side
    Vec2 relativeVelocity{};  // the other side's velocity minus this side's, at the contact point
    int contactCount = 0;
};

}  // namespace engine
