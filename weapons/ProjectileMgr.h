#pragma once
// What every projectile shares: the list of live flying projectiles (for the population limit and
// for the driver's report), the shared effects they leave, and the layer masks their templates name.
#include <cstdint>
#include <span>

#include "core/PrefabsMgr.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"

namespace engine {
class FieldValue;
class GameObject;
}  // namespace engine

class ProjectileMgr {
public:
    // Beyond this many flying projectiles a gun's shot is skipped (its flash still shows), so twenty
    // rapid guns cannot stall the game.
    static constexpr int MAX_LIVE = 160;

    static void Add(engine::GameObject& projectile);
    static void Remove(engine::GameObject& projectile);
    static int LiveCount();
    static bool IsFull() { return LiveCount() >= MAX_LIVE; }
    static std::span<const engine::ObjectRef> Live();

    // The shared effect at a world point; nothing when its template is missing.
    static engine::GameObject* SpawnEffect(PrefabName name, engine::Vec2 at);
    // A catalog item at a world point and angle (degrees about z), in the world.
    static engine::GameObject* SpawnElement(DotElementType type, engine::Vec2 at, float angle = 0);

    // A uniformly random point inside the unit circle.
    static engine::Vec2 InsideUnitCircle();
    // What a flare or a rocket does to what it hit before it bursts: damage, or set coal burning, or
    // set off a bomb, or take a placed element away (titanium only when `evenTitanium`).
    static void BurstEffect(engine::GameObject& other, bool evenTitanium);

    // A template field naming layers ["element", "human"] as a mask; unknown names are warned of.
    static void ReadMask(uint32_t& mask, const engine::FieldValue& v);
};
