#pragma once
// Queries and settings of the physics world, in world units. Results of every *All query are
// ordered: casts by distance, then by collider creation; overlaps by collider creation. Out
// vectors are cleared and filled; they allocate nothing once they have the capacity.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point{}, normal{};
    float distance = 0;  // world units from the origin (for casts: of the shape's centre)
    float fraction = 0;  // of the cast length
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;  // the object owning the body (the collider's own when static)
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static Vec2 gravity();  // default (0, -9.81) world units / s²
    static void SetGravity(Vec2 g);
    // Whether queries report trigger colliders (Linecast decides per call).
    static bool queriesHitTriggers;
    // Overlap queries (circle, box, point) run since start, for benchmarks and tests of their cost.
    static uint64_t overlapQueries;

    // A query starting inside a collider reports it at distance 0 with the normal against the direction.
    static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask = ~0u);
    static int RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                          std::vector<RaycastHit>& out);
    static RaycastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                 uint32_t layerMask = ~0u);
    static int CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, uint32_t layerMask,
                             std::vector<RaycastHit>& out);
    static RaycastHit BoxCast(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                              uint32_t layerMask = ~0u);
    static int BoxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                          uint32_t layerMask, std::vector<RaycastHit>& out);

    static Collider* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = ~0u);
    static int OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask, std::vector<Collider*>& out);
    static Collider* OverlapPoint(Vec2 point, uint32_t layerMask = ~0u);
    static int OverlapPointAll(Vec2 point, uint32_t layerMask, std::vector<Collider*>& out);
    static Collider* OverlapBox(Vec2 center, Vec2 size, float angleDeg, uint32_t layerMask = ~0u);
    static int OverlapBoxAll(Vec2 center, Vec2 size, float angleDeg, uint32_t layerMask,
                             std::vector<Collider*>& out);

    // Stops (or restores) contacts between two colliders; pairs already touching get their exit.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    // The fast variant for particles: the first collider hit by the segment a -> b whose layer is
    // in the mask; triggers only when asked. A segment starting inside a collider does not hit it.
    static RaycastHit Linecast(Vec2 a, Vec2 b, uint32_t layerMask = ~0u, bool hitTriggers = false);
};

}  // namespace engine
