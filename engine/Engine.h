#pragma once
// The engine: owns the scene and every subsystem, and runs one frame at a time.
#include <cstdint>
#include <memory>

#include "engine/ObjectPool.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"

namespace engine {

struct FrameTimes;

class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine& Get();

    // One frame of `realSeconds`: fixed physics steps for the scaled game time, updates,
    // routines, tweens, late updates, rendering, end-of-frame routines, deferred destruction.
    void Tick(float realSeconds);
    // Runs `frames` frames of `frameSeconds` each.
    void Run(int frames, float frameSeconds = 1.0f / 60.0f);
    // Each Tick from now on overwrites `*times` with its phases (nullptr stops it). Not owned.
    void SetFrameTimes(FrameTimes* times) { frameTimes_ = times; }

    // Members in construction order; destruction runs backwards, the scene before its systems.
    RoutineScheduler routines;
    TweenManager tweens;
    PhysicsWorld physics;
    Renderer renderer;
    Input input;
    ObjectPool pool;
    Scene scene;

private:
    double accumulator_ = 0;
    FrameTimes* frameTimes_ = nullptr;
    Engine* previous_ = nullptr;
};

}  // namespace engine
