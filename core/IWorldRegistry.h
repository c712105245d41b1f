#pragma once
// What placed items need of the world they live in, without knowing the world manager: joining
// and leaving its registry (a saveable record and a population counter), the counts that limit
// what they spawn, the lists through which items find each other, and the world root they hang
// from. The world manager publishes the one implementation while it exists.
#include <cstdint>
#include <span>

#include "core/DotElementType.h"
#include "engine/ObjectId.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BaseDotElementData;

// The registry's lists of live objects that other items look for.
enum class WorldList { Humans, Weapons, Bugs, Goldfishs, PetFoods };

class IWorldRegistry {
public:
    static IWorldRegistry* instance;  // nullptr while no world manager exists

    virtual ~IWorldRegistry() = default;

    // Differs between any two registries of one run, so an item can tell whether the registry it
    // joined is still the published one (records belong to the registry that made them).
    uint32_t serial() const { return serial_; }

    // An item of `type` became active at its present pose: its record in listObject (owned by the
    // registry, valid until Leave) and its counter. Allocates nothing once warm.
    virtual BaseDotElementData* Join(DotElementType type, engine::GameObject& item) = 0;
    // The item of this record became inactive: the record leaves listObject and the counter goes
    // down. A record that is not listed (already left, or cleared) changes nothing.
    virtual void Leave(BaseDotElementData* record) = 0;

    virtual int32_t cnt_dot_element() const = 0;
    virtual int32_t cnt_human_element() const = 0;
    virtual int32_t cnt_spark_element() const = 0;
    // Live flames in the world (one left burning on by a block that went is out of it already).
    virtual int32_t cnt_flame_element() const = 0;
    // Live instances of a capped type (0 for a type without a cap).
    virtual int32_t CountOf(DotElementType type) const = 0;
    // For an item that keeps its own count outside the registry (plasma): moves the entry of its
    // capped type, never below zero (clearing the world zeroes the entry while the item lives on).
    virtual void ChangeOwnCount(DotElementType type, int32_t delta) = 0;
    // Humanoids keep their counter themselves: +1 when one becomes active, -1 when it goes.
    virtual void ChangeHumanCount(int32_t delta) = 0;

    // Adds the object once; removing an object that is not listed does nothing.
    virtual void Enlist(WorldList list, engine::ObjectRef obj) = 0;
    virtual void Delist(WorldList list, engine::ObjectRef obj) = 0;
    virtual std::span<const engine::ObjectRef> List(WorldList list) const = 0;
    // The nearest entry in the x-y plane; ties go to the earlier entry; nullptr when none. The
    // target itself is never its own nearest humanoid.
    virtual engine::GameObject* FindNearstWeapon(const engine::Transform& trtarget) const = 0;
    virtual engine::GameObject* FindNearstHuman(const engine::Transform& trtarget) const = 0;

    // Makes a spawned item a child of the world root, keeping its world pose.
    virtual void AdoptIntoWorld(engine::GameObject& item) = 0;
    // Whether the player is in gameplay (self-renewing plants grow back only then).
    virtual bool isPlayingGame() const = 0;

protected:
    IWorldRegistry();

private:
    uint32_t serial_;
};
