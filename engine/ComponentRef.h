#pragma once
// A handle to a component for one use of its object: it reads empty exactly when an ObjectRef taken
// at the same time would (destroyed, or handed out again by the pool since).
#include "engine/ObjectId.h"

namespace engine {

template <class T> class ComponentRef {
public:
    ComponentRef() = default;
    explicit ComponentRef(T* component)
        : object_(component ? &component->gameObject() : nullptr), component_(component) {}
    // Components stay with their object for its whole life, so the pointer is good while the object is.
    T* Get() const { return object_.Get() ? component_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    void Reset() { *this = {}; }
    bool operator==(const ComponentRef& o) const {
        return object_ == o.object_ && component_ == o.component_;
    }

private:
    ObjectRef object_;
    T* component_ = nullptr;
};

}  // namespace engine
