#include "engine/Engine.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/services/Http.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine(uint64_t seed) {
    previous_ = current;
    current = this;
    Time::Reset();
    Random::Seed(seed);
}

Engine::~Engine() {
    Http::Shutdown();  // pending answers would reach objects that are gone
    scene.Clear();
    if (current == this) current = previous_;
}

Engine& Engine::Get() { return *current; }

void Engine::Tick(float realSeconds) {
    Time::BeginFrame(realSeconds);
    input.BeginFrame();
    scene.RunStarts();

    accumulator_ += Time::deltaTime();
    while (accumulator_ >= Time::FIXED_STEP - 1e-7) {
        accumulator_ -= Time::FIXED_STEP;
        Time::BeginFixedStep();
        scene.RunFixedUpdate();
        physics.Step(Time::FIXED_STEP);
        routines.ResumeFixedStep();
        Time::EndFixedStep();
        scene.RunStarts();
    }

    input.DispatchPointer();
    Http::Pump();  // answers of finished requests, on this thread
    scene.RunUpdate();
    routines.ResumeFrame();
    tweens.Update(Time::deltaTime(), Time::unscaledDeltaTime());
    scene.RunLateUpdate();
    if (!renderer.isLazy()) renderer.Render();
    routines.ResumeEndOfFrame();
    input.EndFrame();
    scene.FlushDestroyed();
}

void Engine::Run(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) Tick(frameSeconds);
}

}  // namespace engine
