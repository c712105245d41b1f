#pragma once
// Real-time delays run on a component of the caller's choice: they end with that component's object.
#include <functional>

#include "engine/ObjectId.h"
#include "engine/Routine.h"

namespace engine {
class Component;
}

class Timer {
public:
    // Waits `delay` seconds of unscaled time (pause and time scale do not matter), then runs `task`
    // if it is set. Nothing happens when `owner`'s object is inactive (the engine warns).
    static void DelayAndDoTask(engine::Component& owner, float delay, std::function<void()> task);
    static void DelayAndDoTaskRealTime(engine::Component& owner, float delay, std::function<void()> task);
    // The owner of the last delay started; nullptr once its object is gone.
    static engine::Component* LastOwner();

private:
    static engine::Routine ieDelayAndDoTask(float delay, std::function<void()> task);
    static engine::Component* lastOwner_;
    static engine::ObjectRef lastOwnerObject_;
};
