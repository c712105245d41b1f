#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   Routine ieBlink() { while (true) { co_await WaitForSeconds(0.5f); Toggle(); } }
//   StartRoutine(ieBlink());
//
// Deactivating the owner's object destroys every routine frame it owns; a routine never
// resumes after that, not even when the object is reused.
#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace engine {

class Component;

struct RoutineId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const RoutineId&) const = default;
    explicit constexpr operator bool() const { return generation != 0; }
};

enum class WaitKind : uint8_t { None, GameTime, RealTime, NextFrame, FixedStep, EndOfFrame, Routine };

class Routine {
public:
    struct promise_type {
        uint32_t slot = 0;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Awaitables.
struct RoutineWait {
    WaitKind kind;
    double seconds = 0;
    RoutineId other{};
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline RoutineWait WaitForSeconds(double s) { return {WaitKind::GameTime, s}; }
inline RoutineWait WaitForSecondsRealtime(double s) { return {WaitKind::RealTime, s}; }
inline RoutineWait WaitNextFrame() { return {WaitKind::NextFrame}; }
inline RoutineWait WaitForFixedUpdate() { return {WaitKind::FixedStep}; }
inline RoutineWait WaitForEndOfFrame() { return {WaitKind::EndOfFrame}; }
inline RoutineWait WaitRoutine(RoutineId id) { return {WaitKind::Routine, 0, id}; }

}  // namespace engine
