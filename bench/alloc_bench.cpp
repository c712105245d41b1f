// Counts heap allocations per frame in steady play: pooled objects with routines, tweens,
// particles, bodies and sprites are spawned and returned every frame, rendering off-screen.
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/heap/HeapCounter.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/RegisterEngine.h"
#include "engine/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "util/AutoDeSpawn.h"

using namespace engine;

namespace {

// Wobbles while alive: a routine and a tween per use.
struct Busy : Component {
    void OnEnable() override {
        StartRoutine(ieTick());
        Tween::ColorTo(Color::White(), Color::Rgba8(250, 200, 80), 0.2f, [this](Color c) {
            // The renderer is looked up on every update, and an object without one is skipped.
            if (auto* sr = GetComponent<SpriteRenderer>()) sr->color = c;
        })
            .SetTarget(gameObject())
            .SetLoops(-1, LoopType::Yoyo);
    }
    // ieTick never returns by itself, so its loop has to be stopped here when the object leaves
    // play.
    void OnDisable() override {
        StopAllRoutines();
        Tween::Kill(transform());
    }
    Routine ieTick() {
        while (true) {
            // The wait comes before the turn, so a fresh grain stands still at first; 5 every 0.05
            // s is nominally 100 a second.
            co_await WaitForSeconds(0.05);
            transform().Rotate({0, 0, 5});
        }
    }
};

}  // namespace

int main() {
    RegisterEngineComponents();
    Engine engine(3);
    auto platform = CreateHeadlessPlatform(1.0f / 60.0f);
    std::string error;
    if (!platform->Init(360, 640, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Renderer::Get().SetDevice(&platform->device());

    GameObject* camObj = GameObject::Create("cam");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 0, -10});
    camObj->AddComponent<Camera>()->orthographicSize = 5;
    GameObject* ground = GameObject::Create("ground");
    ground->transform().SetPosition({0, -4.5f, 0});
    ground->transform().SetLocalScale({6, 0.3f, 1});
    ground->AddComponent<BoxCollider>()->SetSize({1, 1});

    Prefab grain("Grain", [](GameObject& g) {
        g.transform().SetLocalScale({0.1f, 0.1f, 1});
        g.AddComponent<SpriteRenderer>()->sprite = Resources::LoadSprite("builtin/circle");
        g.AddComponent<Rigidbody>()->SetMass(0.05f);
        g.AddComponent<CircleCollider>()->SetRadius(0.5f);
        g.AddComponent<Busy>();
    });
    Prefab puff("Puff", [](GameObject& g) {
        auto* ps = g.AddComponent<ParticleSystem>();
        ps->looping = false;
        ps->startLifetime = {0.4f};
        ps->rateOverTime = 60;
        ps->duration = 0.3f;
        ps->maxParticles = 32;
        ps->startSize = {0.15f};
        ps->playOnAwake = true;
        auto* a = g.AddComponent<AutoDeSpawn>();
        // Longer than the puff needs: emission ends at 0.3 s and the last particle lives 0.4 s
        // more, so all are gone by about 0.7 s. At 60 a second for 0.3 s that is some 18
        // particles, below the cap of 32.
        a->timeDelay = 0.8f;
    });

    std::vector<GameObject*> grains;
    // The list peaks at 303, three new grains on top of 300 before the trim, so it never regrows
    // and adds no allocation of its own to the count.
    grains.reserve(512);
    auto frame = [&](long i) {
        for (int k = 0; k < 3; ++k) {
            // Braces evaluate left to right, so x is drawn from the random sequence before y on
            // every compiler.
            Vec3 p{Random::Range(-2.5f, 2.5f), Random::Range(0.0f, 4.0f), 0};
            grains.push_back(ObjectPool::Spawn(grain, p));
        }
        if (grains.size() > 300) {
            // The front holds the oldest grains. They go back to the pool before the erase drops
            // the only pointers kept here; from the 101st frame on, three leave for every three
            // that arrive.
            for (int k = 0; k < 3; ++k) ObjectPool::Return(grains[static_cast<size_t>(k)]);
            grains.erase(grains.begin(), grains.begin() + 3);
        }
        // No pointer is kept, since the puff carries its own AutoDeSpawn.
        if (i % 4 == 0) ObjectPool::Spawn(puff, {Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f), 0});
        engine.Tick(platform->FrameSeconds());
        platform->Present();
    };
    // The grain list is full after 100 frames; the rest of the warm-up lets pools and buffers
    // reach their steady size.
    const long warm = 1200, measured = 10000;
    for (long i = 0; i < warm; ++i) frame(i);
    const HeapCounter::Counts before = HeapCounter::Now();
    long worst = 0, framesWithAllocs = 0;
    for (long i = 0; i < measured; ++i) {
        // Now only reads counters and allocates nothing, so sampling around each frame does not
        // disturb the result.
        const long a0 = HeapCounter::Now().mallocs;
        // The frame number runs on from the warm-up, which keeps the every-fourth-frame rhythm of
        // the puffs unbroken.
        frame(warm + i);
        const long d = HeapCounter::Now().mallocs - a0;
        if (d > 0) ++framesWithAllocs;
        if (d > worst) worst = d;
    }
    // Taken before any printing, as printf may allocate a buffer for stdout.
    const HeapCounter::Counts after = HeapCounter::Now();
    const long total = after.mallocs - before.mallocs, news = after.news - before.news;
    std::printf("frames measured: %ld (after %ld warm-up frames)\n", measured, warm);
    std::printf("heap allocations (malloc, every library's): %ld total, %.3f per frame, worst frame %ld, frames with any %ld\n",
                total, static_cast<double>(total) / measured, worst, framesWithAllocs);
    // SeesLibraryMallocs allocates to find its answer, so it is asked only after the final
    // snapshot.
    std::printf("of them through operator new: %ld, %.3f per frame%s\n", news, static_cast<double>(news) / measured,
                HeapCounter::SeesLibraryMallocs() ? "" : " (other libraries' mallocs are not seen here)");
    return 0;
}
