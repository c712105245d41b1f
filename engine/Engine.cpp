/*
 * Runs the frame: Tick advances time, works off the fixed steps owed, then runs updates, routines,
 * tweens and late updates, draws, and last flushes destroyed objects. Engines can nest: the
 * constructor makes the new engine current and the destructor hands back to the one before, so
 * they have to be destroyed in reverse order.
 */
#include "engine/Engine.h"

#include <chrono>

#include "engine/FrameTimes.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/services/Http.h"

namespace engine {

namespace {
Engine* current = nullptr;

// Laps between a frame's phases; reads no clock when nobody asked for the times.
class PhaseClock {
public:
    explicit PhaseClock(FrameTimes* out) : out_(out) {
        if (!out_) return;
        *out_ = {};
        last_ = Clock::now();
    }
    // The time since the previous lap goes to `phase`.
    void Lap(double FrameTimes::*phase) {
        if (!out_) return;
        const Clock::time_point now = Clock::now();
        // Adds rather than assigns because a phase recurs: two physics steps in one frame mean two
        // simulation laps.
        out_->*phase += std::chrono::duration<double, std::milli>(now - last_).count();
        last_ = now;
    }

private:
    using Clock = std::chrono::steady_clock;
    FrameTimes* out_;
    Clock::time_point last_{};
};
}  // namespace

Engine::Engine(uint64_t seed) {
    previous_ = current;
    current = this;
    Time::Reset();
    Random::Seed(seed);
}

Engine::~Engine() {
    Http::Shutdown();  // pending answers would reach objects that are gone
    // Runs while this engine is still current, so code triggered by the clearing can reach it
    // through Get().
    scene.Clear();
    if (current == this) current = previous_;
}

Engine& Engine::Get() { return *current; }

void Engine::Tick(float realSeconds) {
    PhaseClock clock(frameTimes_);
    Time::BeginFrame(realSeconds);
    input.BeginFrame();
    scene.RunStarts();

    accumulator_ += Time::deltaTime();
    // The tolerance lets a step run when rounding leaves the sum a hair short. Time left over, or
    // the tiny debt this creates, carries into the next frame.
    while (accumulator_ >= Time::FIXED_STEP - 1e-7) {
        accumulator_ -= Time::FIXED_STEP;
        Time::BeginFixedStep();
        scene.RunFixedUpdate();
        clock.Lap(&FrameTimes::logicMs);
        physics.Step(Time::FIXED_STEP);
        clock.Lap(&FrameTimes::simulationMs);
        if (frameTimes_) ++frameTimes_->physicsSteps;
        routines.ResumeFixedStep();
        Time::EndFixedStep();
        // Gives components added during the step their start before the next step or the frame
        // update.
        scene.RunStarts();
    }

    input.DispatchPointer();
    Http::Pump();  // answers of finished requests, on this thread
    scene.RunUpdate();
    routines.ResumeFrame();
    tweens.Update(Time::deltaTime(), Time::unscaledDeltaTime());
    scene.RunLateUpdate();
    clock.Lap(&FrameTimes::logicMs);
    if (!renderer.isLazy()) {
        const bool isDrawn = renderer.Render();
        if (frameTimes_) frameTimes_->isDrawn = isDrawn;
    }
    clock.Lap(&FrameTimes::drawingMs);
    routines.ResumeEndOfFrame();
    input.EndFrame();
    scene.FlushDestroyed();
    clock.Lap(&FrameTimes::logicMs);
}

void Engine::Run(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) Tick(frameSeconds);
}

}  // namespace engine
