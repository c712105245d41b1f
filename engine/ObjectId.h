#pragma once
// Weak references to scene objects.
//   ObjectId  names an object until it is destroyed; it lasts through returns to the pool.
//   ObjectRef names one use of an object: it reads empty once the object is destroyed, and once the
//             pool has handed the object (or the object it belongs under) out again since.
#include <cstdint>

namespace engine {

class GameObject;

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    constexpr bool operator==(const ObjectId&) const = default;
    explicit constexpr operator bool() const { return generation != 0; }
};

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* obj);  // NOLINT: implicit on purpose
    GameObject* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    GameObject* operator->() const { return Get(); }
    ObjectId id() const { return id_; }
    // Equal when taken of the same use of the same object.
    bool operator==(const ObjectRef& o) const { return id_ == o.id_ && use_ == o.use_; }

private:
    ObjectId id_;
    uint32_t use_ = 0;  // the object's reuse count when taken
};

}  // namespace engine
