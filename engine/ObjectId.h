#pragma once
// A weak reference to a scene object: it resolves to nullptr once the object is destroyed.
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
    bool operator==(const ObjectRef& o) const { return id_ == o.id_; }

private:
    ObjectId id_;
};

}  // namespace engine
