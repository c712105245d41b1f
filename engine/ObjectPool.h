#pragma once
// Pools of scene objects keyed by template. Spawn hands out the last returned object of the
// template (or makes a new one named "Name (N)"); Return deactivates it and puts it back.
// Handlers run synchronously inside both calls, which may nest. Handing a returned object out again
// bumps the reuse count of it and of the parts below it (not of other pooled objects riding there), so
// handles taken during the last use read empty.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/ObjectId.h"

namespace engine {

class GameObject;
class Prefab;

// The membership marker carried by every object a pool made; it names its pool.
struct PoolMarker {
    const Prefab* prefab = nullptr;
    std::vector<ObjectRef> free;  // last returned on top
    uint32_t serial = 1;
    ObjectRef lastActivated;
};

class ObjectPool {
public:
    static constexpr size_t RESERVED_FREE = 50;
    ObjectPool();
    ~ObjectPool();
    static ObjectPool& Get();

    static GameObject* Spawn(const Prefab& prefab, Vec3 position, Quat rotation = {});
    static void Return(GameObject* obj);
    // Makes objects of the template up to `count` waiting in its pool (inactive, never run), so play
    // up to that many at once builds none; they are handed out in the order they were made.
    static void Warm(const Prefab& prefab, size_t count);
    // Makes objects of the template, waiting in its pool, until it has made `total` in all (live
    // and waiting): users that each bring their own share of a shared template call this.
    static void WarmTotal(const Prefab& prefab, size_t total);
    // How many objects the template's pool has made, live and waiting.
    static size_t MadeCount(const Prefab& prefab);

    const PoolMarker* Find(const Prefab& prefab) const;
    void Clear();

private:
    std::unordered_map<const Prefab*, std::unique_ptr<PoolMarker>> pools_;
    ObjectPool* previous_ = nullptr;
};

}  // namespace engine
