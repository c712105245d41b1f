#pragma once
// Behaviour attached to a scene object. The engine calls its handlers:
//   OnCreate      once, before the first activation (look up references only)
//   OnEnable      on every activation, reuse from the pool included (reset state here)
//   OnStart       once, before the first update after the first activation
//   OnUpdate / OnFixedUpdate / OnLateUpdate   every frame / physics step / end of frame
//   OnDisable     on every deactivation (unregister, stop routines, kill tweens)
//   OnDestroy     when the object is destroyed
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <type_traits>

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

    // Contact handlers run only for components that ask, in their constructor (a pile of grains
    // touches thousands of pairs): enter and exit with SetWantsContacts, stays with
    // SetWantsContactStay. Debug builds warn once per class that overrides one and never asked.
    virtual void OnCollisionEnter(const Collision&) {}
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

    bool wantsContacts() const { return wantsContacts_; }
    bool wantsContactStay() const { return wantsContactStay_; }
    // Switching off takes effect at once, switching on from the next physics step. A wish that
    // depends on template data may be set in OnCreate; setting it at all (even to false) is asking.
    void SetWantsContacts(bool want);
    void SetWantsContactStay(bool want);

    bool wantsUpdate() const { return wantsUpdate_; }
    bool wantsFixedUpdate() const { return wantsFixedUpdate_; }
    bool wantsLateUpdate() const { return wantsLateUpdate_; }
    // Switch OnUpdate / OnFixedUpdate / OnLateUpdate on or off at once, also from inside a handler
    // while its list is walked: switched off, it is not called again; switched on during a pass, it
    // runs from the next pass. The wish lasts through deactivation and reuse from the pool.
    void SetWantsUpdate(bool want);
    void SetWantsFixedUpdate(bool want);
    void SetWantsLateUpdate(bool want);

protected:
    // The wishes to start with; components that need no per-frame calls clear them in their constructor.
    bool wantsUpdate_ = true, wantsFixedUpdate_ = true, wantsLateUpdate_ = true;
    bool reportsState_ = false;  // Describe adds to the game state

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;
    friend class ComponentRegistry;
    enum HandlerBits : uint8_t { CONTACT_HANDLERS = 1, STAY_HANDLERS = 2 };
    template <class T> static constexpr uint8_t OverriddenHandlers();
    void Create();  // the first OnCreate
    void CheckWishes() const;
    void ChangeListening(bool was);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    bool wantsContacts_ = false;     // OnCollisionEnter / Exit, OnTriggerEnter / Exit
    bool wantsContactStay_ = false;  // OnCollisionStay / OnTriggerStay
    bool contactsAsked_ = false, staysAsked_ = false;
    uint8_t overridden_ = 0;  // HandlerBits of the class, where it was made from a known type
    int32_t updateIndex_ = -1, fixedIndex_ = -1, lateIndex_ = -1;
    int32_t firstRoutine_ = -1;
};

// Which contact handlers T (or a class between it and Component) overrides.
template <class T> constexpr uint8_t Component::OverriddenHandlers() {
    constexpr bool contacts =
        !std::is_same_v<decltype(&T::OnCollisionEnter), decltype(&Component::OnCollisionEnter)> ||
        !std::is_same_v<decltype(&T::OnCollisionExit), decltype(&Component::OnCollisionExit)> ||
        !std::is_same_v<decltype(&T::OnTriggerEnter), decltype(&Component::OnTriggerEnter)> ||
        !std::is_same_v<decltype(&T::OnTriggerExit), decltype(&Component::OnTriggerExit)>;
    constexpr bool stays =
        !std::is_same_v<decltype(&T::OnCollisionStay), decltype(&Component::OnCollisionStay)> ||
        !std::is_same_v<decltype(&T::OnTriggerStay), decltype(&Component::OnTriggerStay)>;
    return (contacts ? CONTACT_HANDLERS : 0) | (stays ? STAY_HANDLERS : 0);
}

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
