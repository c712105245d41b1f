#pragma once
// Runs the timed routines of all components: starts, waits, resumes and destroys their frames.
#include <cstdint>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    static RoutineScheduler& Get();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(Component& owner);
    bool IsRunning(RoutineId id) const;
    size_t liveCount() const { return live_; }

    // Frame phases.
    void ResumeFrame();       // game-time, real-time, next-frame and routine waits
    void ResumeFixedStep();
    void ResumeEndOfFrame();

    // Called by awaitables.
    void Suspend(uint32_t slot, const RoutineWait& wait);

private:
    struct Slot {
        Routine::Handle handle{};
        Component* owner = nullptr;
        uint32_t generation = 1;
        int32_t prev = -1, next = -1;  // the owner's list
        WaitKind wait = WaitKind::None;
        double wakeAt = 0;
        RoutineId awaited{};
        bool running = false, killed = false;
    };
    void Resume(uint32_t slot);
    void Release(uint32_t slot);
    void ResumeList(std::vector<RoutineId>& list, std::vector<RoutineId>& scratch, WaitKind kind);
    bool Due(const Slot& s) const;

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<RoutineId> frameWaits_, fixedWaits_, endWaits_, scratch_;
    size_t live_ = 0;
    RoutineScheduler* previous_ = nullptr;
};

}  // namespace engine
