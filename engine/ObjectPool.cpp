/*
 * Recycles scene objects by template, through static calls that act on the most recently
 * constructed live pool. Spawn pops a waiting object or builds one, poses it and activates it;
 * Return deactivates it and pushes it back on the same list. Each object points to its PoolMarker,
 * which is how Return finds the list without knowing the template. Activation can run handlers
 * that call back in, so the order of steps in both calls matters.
 */
#include "engine/ObjectPool.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"

namespace engine {

namespace {
ObjectPool* current = nullptr;
}

ObjectPool::ObjectPool() {
    // Pools nest like a stack: the newest one serves the static calls, and its destructor puts the
    // earlier one back. They must be destroyed in the reverse order of their construction.
    previous_ = current;
    current = this;
}

ObjectPool::~ObjectPool() {
    if (current == this) current = previous_;
}

ObjectPool& ObjectPool::Get() {
    // A pool must be alive before any static call, since there is no fallback.
    return *current;
}

const PoolMarker* ObjectPool::Find(const Prefab& prefab) const {
    auto it = pools_.find(&prefab);
    return it == pools_.end() ? nullptr : it->second.get();
}

void ObjectPool::Clear() {
    pools_.clear();
}

namespace {
PoolMarker& PoolOf(std::unordered_map<const Prefab*, std::unique_ptr<PoolMarker>>& pools,
                   const Prefab& prefab) {
    // Markers live behind unique_ptr, so a rehash of the map leaves their addresses alone; objects
    // hold those addresses in poolMarker.
    auto& slot = pools[&prefab];
    if (!slot) {
        slot = std::make_unique<PoolMarker>();
        slot->prefab = &prefab;
        slot->free.reserve(ObjectPool::RESERVED_FREE);
    }
    return *slot;
}

GameObject* Make(PoolMarker& pool, const Prefab& prefab, Vec3 position, Quat rotation) {
    GameObject* obj = prefab.InstantiateInactive(position, rotation);
    if (!obj) return nullptr;
    // serial starts at 1 and moves on only after a successful build, so the first object is "(1)"
    // and serial - 1 is the number made.
    obj->SetName(prefab.name() + " (" + std::to_string(pool.serial++) + ")");
    obj->poolMarker = &pool;
    return obj;
}
}  // namespace

void ObjectPool::Warm(const Prefab& prefab, size_t count) {
    PoolMarker& pool = PoolOf(Get().pools_, prefab);
    size_t have = pool.free.size();
    if (have >= count) return;
    // Room for every object of the template at once, so returning them never grows the list.
    if (pool.free.capacity() < count + pool.serial - 1) pool.free.reserve(count + pool.serial - 1);
    const size_t first = have;
    pool.free.resize(count);
    // The last made sits deepest: Spawn takes from the top.
    for (size_t i = count; i-- > first;) {
        GameObject* obj = Make(pool, prefab, {}, {});
        if (!obj) {
            // Slots from first to i are still empty after a failed build; removing them keeps the
            // objects already made above.
            pool.free.erase(pool.free.begin() + static_cast<std::ptrdiff_t>(first),
                            pool.free.begin() + static_cast<std::ptrdiff_t>(i + 1));
            return;
        }
        pool.free[i] = obj;
    }
}

size_t ObjectPool::MadeCount(const Prefab& prefab) {
    return PoolOf(Get().pools_, prefab).serial - 1;
}

void ObjectPool::WarmTotal(const Prefab& prefab, size_t total) {
    PoolMarker& pool = PoolOf(Get().pools_, prefab);
    const size_t made = pool.serial - 1;
    // Warm takes a waiting count, so the shortfall is added to those waiting. With 5 made, 2
    // waiting and a total of 8, it warms to 5 and makes 3.
    if (made < total) Warm(prefab, pool.free.size() + (total - made));
}

GameObject* ObjectPool::Spawn(const Prefab& prefab, Vec3 position, Quat rotation) {
    PoolMarker& pool = PoolOf(Get().pools_, prefab);
    GameObject* obj = nullptr;
    while (!pool.free.empty() && !obj) {
        obj = pool.free.back().Get();  // nullptr when destroyed meanwhile: skip it
        pool.free.pop_back();
    }
    // Before any handler runs, so every handle of the last use already reads empty.
    if (obj) obj->MarkReused();
    if (!obj) {
        obj = Make(pool, prefab, position, rotation);
        if (!obj) return nullptr;
    }
    pool.lastActivated = obj;
    // The pose is set before activation, so handlers already see the object in its new place.
    obj->transform().SetPositionAndRotation(position, rotation);
    obj->SetActive(true);
    return obj;
}

void ObjectPool::Return(GameObject* obj) {
    if (!obj || obj->isDestroyed()) return;
    if (!obj->poolMarker) {
        Log::Info("Object '" + obj->name() + "' wasn't spawned from a pool. Destroying it instead.");
        Destroy(obj);
        return;
    }
    // An inactive object counts as already returned; this keeps a second Return from listing it
    // twice.
    if (!obj->activeSelf()) return;
    PoolMarker& pool = *obj->poolMarker;
    obj->SetActive(false);
    // A handler may have spawned it again inside SetActive(false); only an inactive object goes back.
    if (obj->activeSelf()) return;
    pool.free.push_back(obj);
    pool.lastActivated = {};
}

}  // namespace engine
