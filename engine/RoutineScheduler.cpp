/*
 * Keeps each started coroutine in a numbered slot and resumes it once the wait it asked for is
 * over. Start links the slot into its owner's list and runs the body at once; awaiting a
 * RoutineWait leads to Suspend, which records the wait and queues an id for one frame phase. The
 * phase methods walk their queue, resume what is due and requeue the rest. Ids carry a generation,
 * so entries that outlive their routine no longer match and are dropped. Awaitables reach the
 * newest scheduler through Get, so one must exist before a routine waits.
 */
#include "engine/RoutineScheduler.h"

#include <array>
#include <new>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {
RoutineScheduler* current = nullptr;

// Routine frames come from size classes of 64 bytes that are recycled, never returned to the system.
constexpr size_t FRAME_CLASS = 64;
constexpr size_t FRAME_CLASSES = 64;  // frames up to 4 KiB are recycled
// The link is written into the dead frame's own bytes, so the free lists need no memory of their
// own.
struct FreeFrame {
    FreeFrame* next;
};
std::array<FreeFrame*, FRAME_CLASSES> freeFrames{};
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    // Rounds up to whole classes: 100 bytes give class 2, a 128-byte block. Class 63, 4032 bytes,
    // is the largest recycled.
    size_t cls = (size + FRAME_CLASS - 1) / FRAME_CLASS;
    if (cls < FRAME_CLASSES && freeFrames[cls]) {
        FreeFrame* f = freeFrames[cls];
        freeFrames[cls] = f->next;
        return f;
    }
    // Allocates the full class size, not just `size`, because a later frame of the same class may
    // be larger.
    return ::operator new(cls < FRAME_CLASSES ? cls * FRAME_CLASS : size);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) {
    // Must match the computation in operator new, or a block would land in a list of the wrong
    // size.
    size_t cls = (size + FRAME_CLASS - 1) / FRAME_CLASS;
    if (cls < FRAME_CLASSES) {
        auto* f = static_cast<FreeFrame*>(p);
        f->next = freeFrames[cls];
        freeFrames[cls] = f;
        return;
    }
    ::operator delete(p);
}

// Returning from here takes the coroutine to its final suspend point, so Resume sees it done and
// releases the slot.
void Routine::promise_type::unhandled_exception() { Log::Error("a timed routine threw; it is stopped"); }

void RoutineWait::await_suspend(Routine::Handle h) const noexcept {
    RoutineScheduler::Get().Suspend(h.promise().slot, *this);
}

RoutineScheduler::RoutineScheduler() {
    previous_ = current;
    current = this;
    slots_.reserve(256);
    frameWaits_.reserve(256);
    fixedWaits_.reserve(64);
    endWaits_.reserve(64);
    scratch_.reserve(256);
    free_.reserve(256);
}

RoutineScheduler::~RoutineScheduler() {
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].handle) slots_[i].handle.destroy();
    if (current == this) current = previous_;
}

RoutineScheduler& RoutineScheduler::Get() { return *current; }

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    // The scheduler owns the frame from here on, so the early exit below has to destroy it by
    // hand.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the object '" + owner.gameObject().name() +
                     "' is inactive");
        h.destroy();
        return {};
    }
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[index];
    s.handle = h;
    s.owner = &owner;
    s.wait = WaitKind::None;
    s.killed = false;
    h.promise().slot = index;
    // link at the head of the owner's list
    s.prev = -1;
    // Links are indices, not pointers, because slots_ may reallocate; -1 ends the list.
    s.next = owner.firstRoutine_;
    if (owner.firstRoutine_ >= 0) slots_[static_cast<uint32_t>(owner.firstRoutine_)].prev = static_cast<int32_t>(index);
    owner.firstRoutine_ = static_cast<int32_t>(index);
    ++live_;
    // Taken before the first run: a body that ends without waiting frees the slot, and this id
    // then correctly reads as not running.
    RoutineId id{index, s.generation};
    Resume(index);  // runs synchronously up to its first wait
    return id;
}

// A frame can't be destroyed while it executes, so Stop and StopAll only mark a running slot as
// killed; the check after resume() carries that out.
void RoutineScheduler::Resume(uint32_t index) {
    slots_[index].running = true;
    slots_[index].wait = WaitKind::None;
    Routine::Handle h = slots_[index].handle;
    h.resume();
    Slot& s = slots_[index];  // the vector may have grown
    s.running = false;
    if (s.killed || h.done()) Release(index);
}

void RoutineScheduler::Release(uint32_t index) {
    Slot& s = slots_[index];
    Component* owner = s.owner;
    if (s.prev >= 0)
        slots_[static_cast<uint32_t>(s.prev)].next = s.next;
    else if (owner)
        owner->firstRoutine_ = s.next;
    if (s.next >= 0) slots_[static_cast<uint32_t>(s.next)].prev = s.prev;
    Routine::Handle h = s.handle;
    // The new generation invalidates every id handed out for this slot. Zero is skipped on wrap
    // because RoutineId treats it as "no routine".
    s = Slot{{}, nullptr, s.generation + 1 == 0 ? 1 : s.generation + 1};
    free_.push_back(index);
    --live_;
    // Destroyed last, when slot and list are consistent again, since destructors of the frame's
    // locals may call back into the scheduler.
    if (h) h.destroy();
}

void RoutineScheduler::Stop(RoutineId id) {
    if (!IsRunning(id)) return;
    Slot& s = slots_[id.slot];
    if (s.running) {
        s.killed = true;  // destroyed when it next suspends
        return;
    }
    Release(id.slot);
}

void RoutineScheduler::StopAll(Component& owner) {
    int32_t i = owner.firstRoutine_;
    while (i >= 0) {
        Slot& s = slots_[static_cast<uint32_t>(i)];
        // Read before Release, which resets the slot and its links.
        int32_t next = s.next;
        if (s.running)
            s.killed = true;
        else
            Release(static_cast<uint32_t>(i));
        i = next;
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return id && id.slot < slots_.size() && slots_[id.slot].generation == id.generation &&
           slots_[id.slot].handle && !slots_[id.slot].killed;
}

void RoutineScheduler::Suspend(uint32_t index, const RoutineWait& w) {
    Slot& s = slots_[index];
    s.wait = w.kind;
    RoutineId id{index, s.generation};
    switch (w.kind) {
        // Wake times are absolute: waiting 0.5 s at time 10 stores 10.5.
        case WaitKind::GameTime: s.wakeAt = Time::time() + w.seconds; frameWaits_.push_back(id); break;
        case WaitKind::RealTime: s.wakeAt = Time::realtimeSinceStartup() + w.seconds; frameWaits_.push_back(id); break;
        case WaitKind::Routine: s.awaited = w.other; frameWaits_.push_back(id); break;
        // Due asks for a strictly greater frame count, so the routine can't run twice in this
        // frame.
        case WaitKind::NextFrame: s.wakeAt = static_cast<double>(Time::frameCount()); frameWaits_.push_back(id); break;
        case WaitKind::FixedStep: fixedWaits_.push_back(id); break;
        case WaitKind::EndOfFrame: endWaits_.push_back(id); break;
        case WaitKind::None: break;
    }
}

bool RoutineScheduler::Due(const Slot& s) const {
    switch (s.wait) {
        // The small tolerance keeps a rounding error from costing a whole extra frame.
        case WaitKind::GameTime: return Time::time() >= s.wakeAt - 1e-9;
        case WaitKind::RealTime: return Time::realtimeSinceStartup() >= s.wakeAt - 1e-9;
        case WaitKind::NextFrame: return static_cast<double>(Time::frameCount()) > s.wakeAt;
        // An awaited routine that finished, was stopped or never started counts as over.
        case WaitKind::Routine: return !IsRunning(s.awaited);
        default: return true;
    }
}

void RoutineScheduler::ResumeList(std::vector<RoutineId>& list, std::vector<RoutineId>& scratch, WaitKind) {
    // Routines that wait again while this runs go to the fresh list, for the next pass.
    scratch.swap(list);
    for (RoutineId id : scratch) {
        if (!IsRunning(id)) continue;
        const Slot& s = slots_[id.slot];
        if (s.running) continue;
        if (Due(s))
            Resume(id.slot);
        else
            list.push_back(id);
    }
    scratch.clear();
}

void RoutineScheduler::ResumeFrame() { ResumeList(frameWaits_, scratch_, WaitKind::NextFrame); }
void RoutineScheduler::ResumeFixedStep() { ResumeList(fixedWaits_, scratch_, WaitKind::FixedStep); }
void RoutineScheduler::ResumeEndOfFrame() { ResumeList(endWaits_, scratch_, WaitKind::EndOfFrame); }

}  // namespace engine
