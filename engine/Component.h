#pragma once
// Behaviour attached to a scene object. The engine calls its handlers:
//   OnCreate      once, before the first activation (look up references only)
//   OnEnable      on every activation, reuse from the pool included (reset state here)
//   OnStart       once, before the first update after the first activation
//   OnUpdate / OnFixedUpdate / OnLateUpdate   every frame / physics step / end of frame
//   OnDisable     on every deactivation (unregister, stop routines, kill tweens)
//   OnDestroy     when the object is destroyed
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct PointerEvent;

class Component {
public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Timed routines owned by this component.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision&) {}
    // Stay handlers run only for components that set wantsContactStay_ (in their constructor):
    // a pile of grains touches thousands of pairs every step.
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // A particle of `other`'s effect touched this object, or a particle of this object's effect touched `other`.
    virtual void OnParticleHit(GameObject& /*other*/) {}
    // A particle effect on this object finished (looping off and the last particle gone).
    virtual void OnParticleSystemStopped() {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // A named event from an animation; returns true when handled.
    virtual bool OnAnimationEvent(std::string_view /*name*/) { return false; }

    // Adds this component's fields to a JSON description: of its object (what the headless driver
    // prints for a placed item), or of the whole game state for components that report there
    // (reportsState_, set in the constructor: managers, not items).
    virtual void Describe(nlohmann::json& /*out*/) const {}
    bool reportsState() const { return reportsState_; }

protected:
    // Engine components that need no per-frame calls clear these in their constructor.
    bool wantsUpdate_ = true, wantsFixedUpdate_ = true, wantsLateUpdate_ = true;
    bool wantsContactStay_ = false;  // OnCollisionStay / OnTriggerStay are wanted
    bool reportsState_ = false;      // Describe adds to the game state

public:
    bool wantsContactStay() const { return wantsContactStay_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    int32_t updateIndex_ = -1, fixedIndex_ = -1, lateIndex_ = -1;
    int32_t firstRoutine_ = -1;
};

}  // namespace engine

// Component's template members need the whole scene object.
#include "engine/GameObject.h"

namespace engine {

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace engine
