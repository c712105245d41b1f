// Physics step cost through the engine against the same bodies in bare Box2D.
//
// Scene: a closed box of N circle grains (radius 0.05 on a 0.1 grid) with 20 stand-in ragdolls
// (10 boxes joined by 9 limited hinges each) above them; the worst case adds 100 fast sparks.
// The engine side is made from code-built templates spawned through the object pool, each object
// carrying a component with a per-frame and a per-step handler, and is driven by Engine::Tick.
// "step" times PhysicsWorld::Step as the frame loop calls it (transform sync, Box2D step, write-back,
// trigger emulation, event delivery); "tick" times the whole frame for reference. The bare side
// builds the same bodies in the same order with the same settings (x10 length scale, discrete,
// sleeping, 8/3 iterations) and times b2World::Step. "naive" is bare Box2D without the length
// scale and with continuous collision on (sparks as bullets).
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {
std::atomic<long> allocations{0};
}

// Box2D allocates through malloc; these count the engine's own heap use while stepping.
// (GCC pairs the inlined malloc and free below with new and delete expressions and warns.)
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

constexpr int STEPS = 600;
constexpr float DT = Time::FIXED_STEP;
constexpr int RAGDOLLS = 20, PARTS = 10;
constexpr float GRAIN_R = 0.05f, GRAIN_MASS = 0.05f;
constexpr float PART_W = 0.06f, PART_H = 0.18f, PART_MASS = 0.2f;
constexpr float SPARK_R = 0.02f, SPARK_MASS = 0.01f, SPARK_SPEED = 8.0f;
constexpr float WALL = 0.5f;

struct Layout {
    int grains, sparks;
    int cols, rows;
    float width, height, pileTop;
    Vec2 GrainAt(int i) const {
        int c = i % cols, r = i / cols;
        return {-cols * 0.05f + 0.05f + c * 0.1f, 0.05f + r * 0.1f};
    }
    Vec2 RagdollAt(int k) const { return {(k - (RAGDOLLS - 1) * 0.5f) * 0.3f, pileTop + 0.5f}; }
    Vec2 SparkOrigin() const { return {0, pileTop + 3.0f}; }
    Vec2 SparkVelocity(int i) const {
        float a = 2 * PI * static_cast<float>(i) / static_cast<float>(sparks);
        return {std::cos(a) * SPARK_SPEED, std::sin(a) * SPARK_SPEED};
    }
    struct Wall {
        Vec2 center, size;
    };
    std::vector<Wall> Walls() const {
        return {{{0, -WALL * 0.5f}, {width + 2 * WALL, WALL}},
                {{0, height + WALL * 0.5f}, {width + 2 * WALL, WALL}},
                {{-(width + WALL) * 0.5f, height * 0.5f}, {WALL, height}},
                {{(width + WALL) * 0.5f, height * 0.5f}, {WALL, height}}};
    }
};

Layout MakeLayout(int grains, int sparks) {
    Layout l;
    l.grains = grains;
    l.sparks = sparks;
    l.cols = std::max(30, static_cast<int>(std::ceil(std::sqrt(grains * 2.0))));
    l.rows = (grains + l.cols - 1) / l.cols;
    l.width = std::max(l.cols * 0.1f + 1.0f, 7.0f);
    l.pileTop = l.rows * 0.1f;
    l.height = l.pileTop + 4.0f;
    return l;
}

struct Stats {
    double mean = 0, p99 = 0;
};

Stats Summarize(std::vector<double> ms) {
    Stats s;
    if (ms.empty()) return s;
    for (double v : ms) s.mean += v;
    s.mean /= static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    s.p99 = ms[static_cast<size_t>(std::ceil(0.99 * static_cast<double>(ms.size()))) - 1];
    return s;
}

// ---- engine -------------------------------------------------------------------------------------

struct Probe : Component {
    int frames = 0, steps = 0;
    void OnUpdate() override { ++frames; }
    void OnFixedUpdate() override { ++steps; }
};

class EngineScene {
public:
    explicit EngineScene(const Layout& l)
        : grain_("Grain",
                 [](GameObject& root) {
                     root.AddComponent<Rigidbody>()->SetMass(GRAIN_MASS);
                     root.AddComponent<CircleCollider>()->SetRadius(GRAIN_R);
                     root.AddComponent<Probe>();
                 }),
          ragdoll_("Ragdoll",
                   [](GameObject& root) {
                       Rigidbody* previous = nullptr;
                       for (int i = 0; i < PARTS; ++i) {
                           GameObject* part = Scene::Current().CreateObject("part", true);
                           part->transform().SetParent(&root.transform(), false);
                           part->transform().SetLocalPosition({0, PART_H * (i + 0.5f), 0});
                           auto* rb = part->AddComponent<Rigidbody>();
                           rb->SetMass(PART_MASS);
                           part->AddComponent<BoxCollider>()->SetSize({PART_W, PART_H});
                           part->AddComponent<Probe>();
                           if (previous) {
                               auto* hinge = part->AddComponent<HingeJoint>();
                               hinge->connectedBody = previous;
                               hinge->anchor = {0, -PART_H * 0.5f};
                               hinge->useLimits = true;
                               hinge->lowerAngle = -30;
                               hinge->upperAngle = 30;
                           }
                           previous = rb;
                       }
                   }),
          spark_("Spark", [](GameObject& root) {
              root.AddComponent<Rigidbody>()->SetMass(SPARK_MASS);
              root.AddComponent<CircleCollider>()->SetRadius(SPARK_R);
              root.AddComponent<Probe>();
          }) {
        for (const auto& w : l.Walls()) {
            GameObject* wall = engine_.scene.CreateObject("wall");
            wall->transform().SetPosition({w.center.x, w.center.y, 0});
            wall->AddComponent<BoxCollider>()->SetSize(w.size);
        }
        for (int i = 0; i < l.grains; ++i) {
            Vec2 p = l.GrainAt(i);
            ObjectPool::Spawn(grain_, {p.x, p.y, 0});
        }
        for (int k = 0; k < RAGDOLLS; ++k) {
            Vec2 p = l.RagdollAt(k);
            ObjectPool::Spawn(ragdoll_, {p.x, p.y, 0});
        }
        for (int i = 0; i < l.sparks; ++i) {
            Vec2 p = l.SparkOrigin();
            ObjectPool::Spawn(spark_, {p.x, p.y, 0})
                ->GetComponent<Rigidbody>()
                ->SetVelocity(l.SparkVelocity(i));
        }
    }

    // One frame with exactly one fixed step; returns the whole frame's milliseconds.
    double Tick() {
        auto t0 = Clock::now();
        engine_.Tick(DT);
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    double lastStep() const { return engine_.physics.lastStepMilliseconds(); }
    b2World& world() { return engine_.physics.world(); }

private:
    Engine engine_;
    Prefab grain_, ragdoll_, spark_;
};

// ---- bare Box2D ---------------------------------------------------------------------------------

class BareScene {
public:
    BareScene(const Layout& l, bool naive) : S(naive ? 1.0f : PHYSICS_SCALE), world_(b2Vec2(0, -9.81f * S)) {
        world_.SetContinuousPhysics(naive);
        world_.SetAllowSleeping(true);
        b2BodyDef groundDef;
        world_.CreateBody(&groundDef);  // the engine keeps one for joints to the world
        for (const auto& w : l.Walls()) {
            b2BodyDef bd;
            bd.position = {w.center.x * S, w.center.y * S};
            Fixture(world_.CreateBody(&bd), Box(w.size));
        }
        b2CircleShape grain;
        grain.m_radius = GRAIN_R * S;
        for (int i = 0; i < l.grains; ++i) {
            b2Body* b = Dynamic(l.GrainAt(i), false);
            Fixture(b, grain);
            SetMass(b, GRAIN_MASS);
        }
        b2PolygonShape part = Box({PART_W, PART_H});
        for (int k = 0; k < RAGDOLLS; ++k) {
            Vec2 base = l.RagdollAt(k);
            b2Body* previous = nullptr;
            for (int i = 0; i < PARTS; ++i) {
                b2Body* b = Dynamic(base + Vec2{0, PART_H * (i + 0.5f)}, false);
                Fixture(b, part);
                SetMass(b, PART_MASS);
                if (previous) {
                    // The anchor as the hinge finds it: through this part's transform and back out of
                    // the connected part's, rounding included.
                    float y = base.y + PART_H * (i + 0.5f);
                    float prevY = base.y + PART_H * (i - 0.5f);
                    float anchorY = y + -PART_H * 0.5f;
                    float connectedY = (anchorY - prevY) + prevY;
                    b2RevoluteJointDef jd;
                    jd.bodyA = previous;
                    jd.bodyB = b;
                    jd.localAnchorA = previous->GetLocalPoint({base.x * S, connectedY * S});
                    jd.localAnchorB = b->GetLocalPoint({base.x * S, anchorY * S});
                    jd.enableLimit = true;
                    jd.lowerAngle = -30 * DEG2RAD;
                    jd.upperAngle = 30 * DEG2RAD;
                    jd.maxMotorTorque = 10000 * S * S;
                    world_.CreateJoint(&jd);
                }
                previous = b;
            }
        }
        b2CircleShape spark;
        spark.m_radius = SPARK_R * S;
        for (int i = 0; i < l.sparks; ++i) {
            b2Body* b = Dynamic(l.SparkOrigin(), naive);
            Fixture(b, spark);
            SetMass(b, SPARK_MASS);
            Vec2 v = l.SparkVelocity(i);
            b->SetLinearVelocity({v.x * S, v.y * S});
        }
    }

    double Step() {
        auto t0 = Clock::now();
        world_.Step(DT, PhysicsWorld::VELOCITY_ITERATIONS, PhysicsWorld::POSITION_ITERATIONS);
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    b2World& world() { return world_; }

private:
    b2PolygonShape Box(Vec2 size) const {
        Vec2 h = size * 0.5f;
        b2Vec2 c[4] = {{-h.x * S, -h.y * S}, {h.x * S, -h.y * S}, {h.x * S, h.y * S}, {-h.x * S, h.y * S}};
        b2PolygonShape shape;
        shape.Set(c, 4);
        return shape;
    }
    static void Fixture(b2Body* body, const b2Shape& shape) {
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1;
        fd.friction = 0.4f;
        body->CreateFixture(&fd);
    }
    static void SetMass(b2Body* body, float mass) {
        body->ResetMassData();
        b2MassData md;
        body->GetMassData(&md);
        float c2 = b2Dot(md.center, md.center);
        float centralI = (md.I - md.mass * c2) * (mass / md.mass);
        md.mass = mass;
        md.I = centralI + mass * c2;
        body->SetMassData(&md);
    }
    b2Body* Dynamic(Vec2 p, bool bullet) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = {p.x * S, p.y * S};
        bd.angularDamping = 0.05f;
        bd.bullet = bullet;
        return world_.CreateBody(&bd);
    }

    float S;
    b2World world_;
};

// Largest position difference between matching bodies (both lists run newest first), world units.
double Divergence(b2World& a, b2World& b, float scaleB) {
    double worst = 0;
    b2Body* x = a.GetBodyList();
    b2Body* y = b.GetBodyList();
    for (; x && y; x = x->GetNext(), y = y->GetNext()) {
        b2Vec2 d = (1 / PHYSICS_SCALE) * x->GetPosition() - (1 / scaleB) * y->GetPosition();
        worst = std::max(worst, static_cast<double>(d.Length()));
    }
    return x || y ? 1e9 : worst;
}

int AwakeBodies(b2World& w) {
    int n = 0;
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
        n += b->GetType() == b2_dynamicBody && b->IsAwake();
    return n;
}

struct Row {
    Stats step, tick, bare;
    double allocsPerStep = 0, divergence = 0;
    int awake = 0;
};

// Engine and bare worlds step in alternation so machine load falls on both alike.
Row Measure(const Layout& l) {
    EngineScene e(l);
    BareScene b(l, false);
    std::vector<double> step, tick, bare;
    step.reserve(STEPS);
    tick.reserve(STEPS);
    bare.reserve(STEPS);
    long allocs = 0;
    for (int s = 0; s < STEPS; ++s) {
        if (s % 2) bare.push_back(b.Step());
        long before = allocations.load();
        tick.push_back(e.Tick());
        if (s >= 60) allocs += allocations.load() - before;  // after warm-up
        step.push_back(e.lastStep());
        if (s % 2 == 0) bare.push_back(b.Step());
    }
    Row r;
    r.step = Summarize(step);
    r.tick = Summarize(tick);
    r.bare = Summarize(bare);
    r.allocsPerStep = static_cast<double>(allocs) / (STEPS - 60);
    r.divergence = Divergence(e.world(), b.world(), PHYSICS_SCALE);
    r.awake = AwakeBodies(e.world());
    return r;
}

Stats MeasureNaive(const Layout& l) {
    BareScene b(l, true);
    std::vector<double> ms;
    ms.reserve(STEPS);
    for (int s = 0; s < STEPS; ++s) ms.push_back(b.Step());
    return Summarize(ms);
}

}  // namespace

// Arguments: grain counts to run instead of the full table (for profiling), e.g. `physics_bench 2000`.
int main(int argc, char** argv) {
    Log::SetQuiet(true);
    std::printf("%d steps of %.2f s, ms per step as mean / p99.\n", STEPS, DT);
    std::printf("engine step: PhysicsWorld::Step as Engine::Tick calls it; engine tick: the whole frame.\n");
    std::printf(
        "diverge: largest engine-vs-bare body position difference at the end (0 = the same simulation).\n\n");
    std::printf("%-28s %6s | %17s | %17s | %17s | %6s | %8s | %7s | %5s\n", "scene", "bodies", "engine step",
                "engine tick", "bare step", "ratio", "alloc/st", "diverge", "awake");
    auto row = [](const char* name, const Layout& l) {
        Row r = Measure(l);
        int bodies = l.grains + RAGDOLLS * PARTS + l.sparks;
        std::printf(
            "%-28s %6d | %7.3f / %7.3f | %7.3f / %7.3f | %7.3f / %7.3f | %6.3f | %8.2f | %7.1g | %5d\n", name,
            bodies, r.step.mean, r.step.p99, r.tick.mean, r.tick.p99, r.bare.mean, r.bare.p99,
            r.step.mean / r.bare.mean, r.allocsPerStep, r.divergence, r.awake);
        std::fflush(stdout);
    };
    char name[64];
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            int n = std::atoi(argv[i]);
            std::snprintf(name, sizeof name, "%d grains + ragdolls", n);
            row(name, MakeLayout(n, 0));
        }
        return 0;
    }
    for (int n : {700, 2000, 5000, 10000}) {
        std::snprintf(name, sizeof name, "%d grains + ragdolls", n);
        row(name, MakeLayout(n, 0));
    }
    Layout worst = MakeLayout(700, 100);
    row("worst: 700 + ragdolls + sparks", worst);
    Stats naive = MeasureNaive(worst);
    std::printf("%-28s %6d | %17s | %17s | %7.3f / %7.3f |\n", "  naive bare (CCD, no scale)",
                worst.grains + RAGDOLLS * PARTS + worst.sparks, "", "", naive.mean, naive.p99);
    return 0;
}
