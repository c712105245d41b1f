/*
 * Keeps a component's own flags in step with the engine's shared bookkeeping. Contact wishes feed
 * a listener count on the game object, per-frame wishes feed the scene's handler lists, and
 * routines live in the RoutineScheduler. The setters store the wish first and touch the shared
 * side only when the component is attached or live, so they can also be called from a constructor.
 */
#include "engine/Component.h"

#include <cstdlib>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace engine {

Component::~Component() {
    // A negative firstRoutine_ means the component has no routines. Any that remain must stop
    // here, or they would resume on a destroyed component.
    if (firstRoutine_ >= 0) RoutineScheduler::Get().StopAll(*this);
}

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::Create() {
    // Set before OnCreate, so that a SetEnabled call made inside it does not create the component
    // a second time.
    created_ = true;
    OnCreate();
#ifndef NDEBUG
    // Checked only after OnCreate, because a wish that depends on template data may first be set
    // there.
    CheckWishes();
#endif
}

namespace {
std::string ClassName(const std::type_info& type) {
#if __has_include(<cxxabi.h>)
    int status = 0;
    // The demangled name is allocated with malloc, so it is copied and then freed. A null result
    // falls through to the raw type name.
    if (char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status)) {
        std::string out = name;
        std::free(name);
        return out;
    }
#endif
    return type.name();
}
}  // namespace

// A handler that is never called is a quiet fault: name the class once.
void Component::CheckWishes() const {
    const bool contacts = (overridden_ & CONTACT_HANDLERS) && !contactsAsked_;
    const bool stays = (overridden_ & STAY_HANDLERS) && !staysAsked_;
    if (!contacts && !stays) return;
    static std::unordered_set<std::type_index> warned;
    // The set lasts for the whole run, so a class with many instances is named only once.
    if (!warned.insert(std::type_index(typeid(*this))).second) return;
    Log::Warning("component " + ClassName(typeid(*this)) + " on '" + gameObject_->name() + "' overrides " +
                 (contacts ? "contact" : "stay") + " handlers but never asked for them (" +
                 (contacts ? "SetWantsContacts" : "SetWantsContactStay") + "): they are not called");
}

void Component::SetWantsContacts(bool want) {
    contactsAsked_ = true;
    // The state before the change is needed by ChangeListening, which compares it with the new
    // one.
    const bool was = wantsContacts_ || wantsContactStay_;
    wantsContacts_ = want;
    ChangeListening(was);
}

void Component::SetWantsContactStay(bool want) {
    staysAsked_ = true;
    const bool was = wantsContacts_ || wantsContactStay_;
    wantsContactStay_ = want;
    ChangeListening(was);
}

// A component counts as one listener however many of the two wishes it has. Asking for contacts
// and then stays raises the count by one in all, and it falls only when both are off. In the
// constructor there is no game object yet, so only the flags are kept.
void Component::ChangeListening(bool was) {
    const bool now = wantsContacts_ || wantsContactStay_;
    if (!gameObject_ || now == was) return;
    if (now)
        ++gameObject_->contactListeners_;
    else
        --gameObject_->contactListeners_;
}

void Component::SetWantsUpdate(bool want) {
    wantsUpdate_ = want;
    // The scene is called for switching off as well as on; while the component is not live, only
    // the flag changes.
    if (live_) Scene::Current().JoinHandlerLists(*this);
}

void Component::SetWantsFixedUpdate(bool want) {
    wantsFixedUpdate_ = want;
    if (live_) Scene::Current().JoinHandlerLists(*this);
}

void Component::SetWantsLateUpdate(bool want) {
    wantsLateUpdate_ = want;
    if (live_) Scene::Current().JoinHandlerLists(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes, and no handler runs.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    Scene& scene = Scene::Current();
    if (enabled) {
        // A component that was disabled from the start may not have been created yet, so its
        // OnCreate runs now.
        if (!created_) Create();
        // OnCreate may itself have disabled the component or deactivated the object, so both are
        // tested again.
        if (enabled_ && gameObject_->activeInHierarchy()) scene.EnableComponent(*this);
    } else {
        scene.DisableComponent(*this);
    }
}

RoutineId Component::StartRoutine(Routine routine) { return RoutineScheduler::Get().Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { RoutineScheduler::Get().Stop(id); }
void Component::StopAllRoutines() {
    if (firstRoutine_ >= 0) RoutineScheduler::Get().StopAll(*this);
}
bool Component::IsRoutineRunning(RoutineId id) const { return RoutineScheduler::Get().IsRunning(id); }

}  // namespace engine
