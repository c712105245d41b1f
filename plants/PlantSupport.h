#pragma once
// Small steps every plant shares: placing a catalog item at a point in the world, ash where a plant
// burns, switching an effect object, what stops a falling plant, the burnt tint, and growing back
// later on the root manager (so the task outlives the plant's return to the pool).
#include <vector>

#include "core/DotElementType.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Collider;
}  // namespace engine

namespace plants {

// The catalog item's template at `at`, unrotated, a child of the world root; nullptr without one.
engine::GameObject* SpawnItem(DotElementType type, engine::Vec3 at);
// One ash grain at `at`, unless the loose-material total is at its limit.
void SpawnAsh(engine::Vec3 at);
void ShowEffect(engine::GameObject* effect, bool on);
// Walls of the play area and anything on a solid layer stop a burning or poisoned plant.
bool IsStopper(const engine::GameObject& other);
bool IsStopper(const engine::Collider& other);
// After `seconds` of game time, while the player is still in gameplay, `type` grows at `at` again.
void RespawnLater(DotElementType type, engine::Vec3 at, float seconds);

// The green of a plant turning brown as it burns: t = 0 fresh, 1 charred.
engine::Color BurntTint(float t);
// A poisoned plant sickens purple; an eroding one bleaches.
engine::Color PoisonedTint();
engine::Color ErodedTint();
void Tint(const std::vector<engine::SpriteRenderer*>& sprites, engine::Color c);

}  // namespace plants
