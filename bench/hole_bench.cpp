// What the holes' field costs per physics step: two black holes from the shipped template with 700
// grains and 20 stand-in humanoids (10 parts each, every part a body of its own) inside their
// range, all weightless and marked to stay out of the holes, so the population in range stays the
// same for the whole run. Each step both holes' per-step handler (the range query and the forces)
// is timed on its own, then the engine runs the frame (timed too, for scale). Heap allocations
// during the timed handlers are counted after a warm-up.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "app/Registration.h"
#include "core/LayermaskMgr.h"
#include "elements/BlackHoleElement.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"

namespace {
std::atomic<long> allocations{0};
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int GRAINS = 700, HUMANS = 20, PARTS = 10;
constexpr int WARM_STEPS = 50, STEPS = 500;

Prefab Body(const char* name, std::string_view layer, bool isBox) {
    const int layerNo = Layers::NameToLayer(layer);
    return Prefab(name, [=](GameObject& g) {
        g.SetLayer(layerNo);
        g.SetTag("ignoreblackhole");
        auto* rb = g.AddComponent<Rigidbody>();
        rb->SetMass(isBox ? 0.2f : 0.05f);
        rb->SetGravityScale(0);
        rb->SetLinearDrag(2);
        if (isBox)
            g.AddComponent<BoxCollider>()->SetSize({0.06f, 0.18f});
        else
            g.AddComponent<CircleCollider>()->SetRadius(0.04f);
    });
}

}  // namespace

int main() {
    RegisterAllComponents();
    Engine engine(7);
    LayermaskMgr::DefineLayers();
    const Prefab* holePrefab = Resources::LoadPrefab("DotElements/blackHole");
    if (!holePrefab) {
        std::fprintf(stderr, "no black hole template\n");
        return 1;
    }
    const Vec2 centres[2] = {{-0.9f, 0}, {0.9f, 0}};
    BlackHoleElement* holes[2];
    for (int h = 0; h < 2; ++h) {
        holes[h] = ObjectPool::Spawn(*holePrefab, {centres[h], 0})->GetComponent<BlackHoleElement>();
        holes[h]->lifeTime = 1000;  // no shrinking during the run
        holes[h]->cntLifeTime = 1000;
        holes[h]->SetWantsFixedUpdate(false);  // stepped by hand below, to be timed alone
    }
    const float range = holes[0]->influenceRange;

    // Grains on a grid filling the lens both ranges cover, humanoid parts in two rings around them.
    Prefab grain = Body("grain", LayermaskMgr::Layer_Powder, false);
    Prefab part = Body("part", LayermaskMgr::Layer_Human, true);
    int grains = 0;
    for (int i = 0; grains < GRAINS; ++i) {
        const float x = -0.95f + 0.095f * static_cast<float>(i % 21);
        const float y = -1.6f + 0.095f * static_cast<float>(i / 21);
        if (std::hypot(x - centres[0].x, y) < 0.25f || std::hypot(x - centres[1].x, y) < 0.25f) continue;
        ObjectPool::Spawn(grain, {x, y, 0});
        ++grains;
    }
    for (int h = 0; h < HUMANS; ++h)
        for (int p = 0; p < PARTS; ++p) {
            const float a = 6.2831853f * static_cast<float>(h) / HUMANS;
            const float r = range * 0.75f + 0.03f * static_cast<float>(p);
            const Vec2 c = centres[h % 2];
            ObjectPool::Spawn(part, {c.x + r * std::cos(a), c.y + r * std::sin(a), 0});
        }

    // What the holes' query sees, to show the whole population is in range.
    engine.Run(1, Time::FIXED_STEP);
    std::vector<Collider*> seen;
    int inRange[2];
    for (int h = 0; h < 2; ++h)
        inRange[h] =
            Physics2D::OverlapCircleAll(centres[h], range, LayermaskMgr::maskBlackHoleEffect(), seen);

    std::vector<double> micros, frames;
    micros.reserve(STEPS);
    frames.reserve(STEPS);
    long allocs = 0;
    for (int s = 0; s < WARM_STEPS + STEPS; ++s) {
        const long before = allocations.load();
        const auto t0 = Clock::now();
        for (BlackHoleElement* hole : holes) hole->OnFixedUpdate();
        const auto t1 = Clock::now();
        if (s >= WARM_STEPS) {
            allocs += allocations.load() - before;
            micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        engine.Run(1, Time::FIXED_STEP);
        if (s >= WARM_STEPS)
            frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t1).count());
    }
    std::sort(micros.begin(), micros.end());
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (double m : micros) sum += m;
    std::printf("two black holes, %d grains and %d humanoids of %d parts in range, %d steps\n", grains,
                HUMANS, PARTS, STEPS);
    std::printf("colliders in range of each hole: %d and %d\n", inRange[0], inRange[1]);
    std::printf("pull per step (both holes): mean %.1f us, median %.1f us, p95 %.1f us, max %.1f us\n",
                sum / static_cast<double>(micros.size()), micros[micros.size() / 2],
                micros[micros.size() * 95 / 100], micros.back());
    std::printf("the rest of the frame (physics step included): median %.1f us\n", frames[frames.size() / 2]);
    std::printf("heap allocations in the pull after warm-up: %ld\n", allocs);
    return 0;
}
