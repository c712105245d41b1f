/*
 * Runs a task after a delay as a coroutine on the owner component, and remembers the owner of the
 * latest one. Both public calls take the same path.
 */
#include "core/Timer.h"

#include "engine/Component.h"
#include "engine/GameObject.h"

engine::Component* Timer::lastOwner_ = nullptr;
engine::ObjectRef Timer::lastOwnerObject_;

void Timer::DelayAndDoTask(engine::Component& owner, float delay, std::function<void()> task) {
    lastOwner_ = &owner;
    lastOwnerObject_ = &owner.gameObject();
    owner.StartRoutine(ieDelayAndDoTask(delay, std::move(task)));
}

void Timer::DelayAndDoTaskRealTime(engine::Component& owner, float delay, std::function<void()> task) {
    DelayAndDoTask(owner, delay, std::move(task));
}

engine::Component* Timer::LastOwner() {
    // Compared by address only: the remembered component may be gone with its object.
    engine::GameObject* obj = lastOwnerObject_.Get();
    if (!obj) return nullptr;
    // The object can outlive the component, so the pointer is handed out only while it is still in
    // the object's list.
    for (const auto& c : obj->components())
        if (c.get() == lastOwner_) return lastOwner_;
    return nullptr;
}

// Parameters are taken by value: the coroutine's frame keeps them after the caller returns.
engine::Routine Timer::ieDelayAndDoTask(float delay, std::function<void()> task) {
    co_await engine::WaitForSecondsRealtime(delay);
    // Calling an empty std::function would throw.
    if (task) task();
}
