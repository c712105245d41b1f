// Physics step cost through the engine against the same simulation in bare Box2D.
//
// Scene: a bay of tiles as a player lays them (a stone floor two tiles thick, brick walls two tiles
// thick, one static body per tile on the 0.1 grid) holding N grains, half sand and half water, laid
// on a loose grid a little above the floor and left to settle. Tiles and grains are the game's own
// templates from resources/DotElements: their layers, body and collider fields, read from the files
// (the element behaviours and sprites are left out: this measures physics). The engine side makes
// them with the engine's template loader and spawns them through the object pool, as painting does,
// and runs Engine::Tick, one fixed step a frame. The bare side builds the same bodies and fixtures
// in the same order with the same settings (x10 length scale, discrete, sleeping, 8/3 iterations,
// the layers' collision outcome as category bits) and calls b2World::Step.
//
// "step" times PhysicsWorld::Step as the frame calls it (transform sync, Box2D step, fast-body
// sweep, write-back, trigger emulation, event delivery); "tick" times the whole frame. "parted" is
// the first step after which the two worlds' bodies differ in any bit of position, angle or
// velocity ("never" when they agree through the last step); "diverge" the largest position
// difference at the end, in world units. Heap use is counted at malloc, so Box2D's own allocations
// are seen: "tick mal" is the engine frame's malloc calls per step, "bare mal" and "bare KB" the bare
// step's calls and kilobytes per step. Box2D's solver takes its scratch memory from a fixed 100 KB
// stack inside b2World and asks malloc for whatever does not fit: in steady play those are the bare
// step's calls.
#include <box2d/box2d.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/heap/HeapCounter.h"
#include "core/LayermaskMgr.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/RegisterEngine.h"
#include "engine/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr int STEPS = 600;
constexpr int WARM_UP = 100;  // steps before heap use is counted: pools and Box2D's blocks grow first
constexpr float DT = Time::FIXED_STEP;
constexpr float CELL = 0.1f;          // the tile grid
constexpr float GRAIN_PITCH = 0.11f;  // grains start a little apart and settle

// ---- the game's templates --------------------------------------------------------------------

// A template's body and collider, as the bare world needs them. Only fields this reader mirrors are
// accepted: a template that gains another one stops the bench instead of being measured wrongly.
struct BodyKind {
    std::string name;
    int layer = 0;
    b2BodyType type = b2_dynamicBody;
    float mass = 1, gravityScale = 1, linearDamping = 0, angularDamping = 0.05f;
    bool fixedRotation = false;
    enum class Shape { Circle, Polygon, Box } shape = Shape::Circle;
    float radius = 0.5f;
    Vec2 size{1, 1}, offset{};
    std::vector<Vec2> points;
    float friction = 0.4f, restitution = 0, density = 1;
    uint16_t category = 1, mask = 0xffff;
    std::unique_ptr<Prefab> prefab;  // the engine's side: the same fields through the template loader
};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

Vec2 ReadVec2(const Json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2) Fail(where + ": expected [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

void ReadRigidbody(const Json& c, BodyKind& k) {
    for (const auto& [key, v] : c.items()) {
        if (key == "type") continue;
        if (key == "bodyType") {
            const std::string t = v.get<std::string>();
            k.type = t == "static" ? b2_staticBody : t == "kinematic" ? b2_kinematicBody : b2_dynamicBody;
        } else if (key == "mass") {
            k.mass = v.get<float>();
        } else if (key == "gravityScale") {
            k.gravityScale = v.get<float>();
        } else if (key == "linearDrag") {
            k.linearDamping = v.get<float>();
        } else if (key == "angularDrag") {
            k.angularDamping = v.get<float>();
        } else if (key == "constraints") {
            for (const Json& name : v) {
                if (name != "FreezeRotation") Fail(k.name + ": constraint " + name.dump() + " is not mirrored");
                k.fixedRotation = true;
            }
        } else {
            Fail(k.name + ": Rigidbody field '" + key + "' is not mirrored");
        }
    }
}

void ReadCollider(const Json& c, BodyKind& k) {
    const std::string type = c["type"].get<std::string>();
    k.shape = type == "CircleCollider" ? BodyKind::Shape::Circle
              : type == "BoxCollider"  ? BodyKind::Shape::Box
                                       : BodyKind::Shape::Polygon;
    for (const auto& [key, v] : c.items()) {
        if (key == "type") continue;
        if (key == "friction") {
            k.friction = v.get<float>();
        } else if (key == "bounciness") {
            k.restitution = v.get<float>();
        } else if (key == "density") {
            k.density = v.get<float>();
        } else if (key == "offset") {
            k.offset = ReadVec2(v, k.name);
        } else if (key == "radius" && k.shape == BodyKind::Shape::Circle) {
            k.radius = v.get<float>();
        } else if (key == "size" && k.shape == BodyKind::Shape::Box) {
            k.size = ReadVec2(v, k.name);
        } else if (key == "points" && k.shape == BodyKind::Shape::Polygon) {
            for (const Json& p : v) k.points.push_back(ReadVec2(p, k.name));
        } else {
            Fail(k.name + ": " + type + " field '" + key + "' is not mirrored");
        }
    }
}

// Reads resources/DotElements/<name>.json down to its physics: layer, Rigidbody and one collider.
BodyKind ReadKind(const std::string& name) {
    const std::string path = std::string(OMBRIC_RESOURCE_DIR) + "/DotElements/" + name + ".json";
    std::ifstream in(path);
    if (!in) Fail("cannot read " + path);
    Json full = Json::parse(in);
    BodyKind k;
    k.name = name;
    Json physics = Json::object();
    physics["layer"] = full.at("layer");
    k.layer = Layers::NameToLayer(full.at("layer").get<std::string>());
    if (k.layer < 0) Fail(name + ": unknown layer");
    physics["components"] = Json::array();
    int colliders = 0;
    for (const Json& c : full.at("components")) {
        const std::string type = c.at("type").get<std::string>();
        if (type == "Rigidbody") {
            ReadRigidbody(c, k);
        } else if (type == "CircleCollider" || type == "BoxCollider" || type == "PolygonCollider") {
            ReadCollider(c, k);
            ++colliders;
        } else {
            continue;  // sprites and the element's own behaviour
        }
        physics["components"].push_back(c);
    }
    if (colliders != 1) Fail(name + ": expected one collider");
    k.prefab = Prefab::FromJson(physics.dump(), path);
    if (!k.prefab) Fail(name + ": the template loader refused it");
    return k;
}

// The layers' collision matrix over the kinds in use, as Box2D's category and mask bits.
void AssignFilterBits(std::vector<BodyKind*> kinds) {
    for (size_t i = 0; i < kinds.size(); ++i) kinds[i]->category = static_cast<uint16_t>(1u << i);
    for (BodyKind* a : kinds) {
        a->mask = 0;
        for (BodyKind* b : kinds)
            if (Layers::Collides(a->layer, b->layer)) a->mask |= b->category;
    }
}

// ---- the scene ---------------------------------------------------------------------------------

struct Placement {
    const BodyKind* kind;
    Vec2 at;
};

// Tiles first (as a player lays the bay before pouring), then grains from the bottom row up.
std::vector<Placement> LayOut(int grains, const BodyKind& floor, const BodyKind& wall, const BodyKind& lower,
                              const BodyKind& upper) {
    const int cols = std::max(30, static_cast<int>(std::ceil(std::sqrt(grains * 2.0))));
    const int rows = (grains + cols - 1) / cols;
    const float inner = static_cast<float>(cols) * GRAIN_PITCH + 2 * CELL;  // room to spread
    const int half = static_cast<int>(std::ceil(inner * 0.5f / CELL));      // wall's inner column
    const int wallRows = static_cast<int>(std::ceil((static_cast<float>(rows) * GRAIN_PITCH + 1.0f) / CELL));
    std::vector<Placement> out;
    auto cell = [](int x, int y) { return Vec2{static_cast<float>(x) * CELL, static_cast<float>(y) * CELL}; };
    for (int y = -2; y < 0; ++y)
        for (int x = -half - 2; x <= half + 2; ++x) out.push_back({&floor, cell(x, y)});
    for (int y = 0; y < wallRows; ++y)
        for (int x : {-half - 2, -half - 1, half + 1, half + 2}) out.push_back({&wall, cell(x, y)});
    // A fixed sub-cell jitter (not the game's random source) so that rows do not stack in columns.
    uint32_t seed = 12345;
    auto jitter = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) - 0.5f) * 0.01f;
    };
    const float left = -0.5f * static_cast<float>(cols - 1) * GRAIN_PITCH;
    for (int i = 0; i < grains; ++i) {
        const int c = i % cols, r = i / cols;
        Vec2 p{left + static_cast<float>(c) * GRAIN_PITCH + jitter(), 0.06f + static_cast<float>(r) * GRAIN_PITCH};
        out.push_back({i < grains / 2 ? &lower : &upper, p});
    }
    return out;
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

double Milliseconds(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// ---- engine -------------------------------------------------------------------------------------

class EngineScene {
public:
    explicit EngineScene(const std::vector<Placement>& placements) {
        for (const Placement& p : placements) ObjectPool::Spawn(*p.kind->prefab, {p.at.x, p.at.y, 0});
    }
    double Tick() {
        const auto t0 = Clock::now();
        engine_.Tick(DT);
        return Milliseconds(t0);
    }
    double lastStep() const { return engine_.physics.lastStepMilliseconds(); }
    uint32_t steps() const { return engine_.physics.stepCount(); }
    b2World& world() { return engine_.physics.world(); }

private:
    Engine engine_;
};

// ---- bare Box2D ---------------------------------------------------------------------------------

class BareScene {
public:
    explicit BareScene(const std::vector<Placement>& placements) : world_(b2Vec2(0, -9.81f * S)) {
        world_.SetContinuousPhysics(false);
        world_.SetAllowSleeping(true);
        b2BodyDef groundDef;
        world_.CreateBody(&groundDef);  // the engine keeps one for joints to the world
        for (const Placement& p : placements) Add(*p.kind, p.at);
    }
    double Step() {
        const auto t0 = Clock::now();
        from_.clear();
        for (b2Body* body : dynamics_) from_.push_back(body->GetPosition());
        world_.Step(DT, PhysicsWorld::VELOCITY_ITERATIONS, PhysicsWorld::POSITION_ITERATIONS);
        for (size_t i = 0; i < dynamics_.size(); ++i) SweepBody(dynamics_[i], from_[i]);
        return Milliseconds(t0);
    }
    b2World& world() { return world_; }

private:
    static constexpr float S = PHYSICS_SCALE;

    // The engine's stand-in for continuous collision, which is part of the simulation the game gets:
    // a body that moved more than 0.03 world units in the step and whose centre crossed a static
    // surface is put back on it, its velocity into the surface removed. Same rule, same order.
    struct Sweep : b2RayCastCallback {
        const b2Filter* self = nullptr;
        bool isHit = false;
        b2Vec2 point, normal;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            if (f->IsSensor() || f->GetBody()->GetType() != b2_staticBody) return -1;
            const b2Filter& other = f->GetFilterData();
            if (!(self->maskBits & other.categoryBits) || !(other.maskBits & self->categoryBits)) return -1;
            isHit = true;
            point = p;
            normal = n;
            return fraction;
        }
    };
    void SweepBody(b2Body* b, b2Vec2 from) {
        static constexpr float MIN_MOVE = 0.03f * S;
        if (!b->IsAwake()) return;
        b2Fixture* fixture = b->GetFixtureList();
        const b2Vec2 to = b->GetPosition();
        const b2Vec2 d = to - from;
        if (d.LengthSquared() < MIN_MOVE * MIN_MOVE) return;
        Sweep sweep;
        sweep.self = &fixture->GetFilterData();
        world_.RayCast(&sweep, from, to);
        if (!sweep.isHit || b2Dot(d, sweep.normal) >= 0) return;
        const b2AABB box = fixture->GetAABB(0);
        const float radius = 0.5f * std::min(box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y);
        b->SetTransform(sweep.point + radius * sweep.normal, b->GetAngle());
        const b2Vec2 v = b->GetLinearVelocity();
        const float into = b2Dot(v, sweep.normal);
        if (into < 0) b->SetLinearVelocity(v - into * sweep.normal);
    }

    void Add(const BodyKind& k, Vec2 at) {
        b2BodyDef bd;
        bd.type = k.type;
        bd.position = {at.x * S, at.y * S};
        bd.linearDamping = k.linearDamping;
        bd.angularDamping = k.angularDamping;
        bd.gravityScale = k.gravityScale;
        bd.fixedRotation = k.fixedRotation;
        b2Body* body = world_.CreateBody(&bd);
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2FixtureDef fd;
        if (k.shape == BodyKind::Shape::Circle) {
            circle.m_p = {k.offset.x * S, k.offset.y * S};
            circle.m_radius = k.radius * S;
            fd.shape = &circle;
        } else {
            std::vector<Vec2> pts = k.points;
            if (k.shape == BodyKind::Shape::Box) {
                const Vec2 h = k.size * 0.5f;
                pts = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
            }
            b2Vec2 v[b2_maxPolygonVertices];
            int n = 0;
            for (Vec2 p : pts) v[n++] = {(p.x + k.offset.x) * S, (p.y + k.offset.y) * S};
            polygon.Set(v, n);
            fd.shape = &polygon;
        }
        fd.density = k.density;
        fd.friction = k.friction;
        fd.restitution = k.restitution;
        fd.filter.categoryBits = k.category;
        fd.filter.maskBits = k.mask;
        body->CreateFixture(&fd);
        if (k.type != b2_dynamicBody) return;
        SetMass(body, k.mass);
        dynamics_.push_back(body);
    }
    // The engine's rule: the template's mass, the shape's inertia scaled to it.
    static void SetMass(b2Body* body, float mass) {
        body->ResetMassData();
        b2MassData md;
        body->GetMassData(&md);
        const float m = mass > 1e-6f ? mass : 1e-6f;
        const float c2 = b2Dot(md.center, md.center);
        const float centralI = (md.I - md.mass * c2) * (md.mass > 0 ? m / md.mass : 1);
        md.mass = m;
        md.I = centralI > 1e-9f ? centralI + m * c2 : 0;
        body->SetMassData(&md);
    }

    b2World world_;
    std::vector<b2Body*> dynamics_;  // in the order the engine lists its bodies
    std::vector<b2Vec2> from_;
};

// Whether every body agrees bit for bit (both lists run newest first).
bool SameState(b2World& a, b2World& b) {
    b2Body* x = a.GetBodyList();
    b2Body* y = b.GetBodyList();
    for (; x && y; x = x->GetNext(), y = y->GetNext()) {
        const b2Vec2 p = x->GetPosition(), q = y->GetPosition();
        const b2Vec2 v = x->GetLinearVelocity(), w = y->GetLinearVelocity();
        const float s[6] = {p.x, p.y, x->GetAngle(), v.x, v.y, x->GetAngularVelocity()};
        const float t[6] = {q.x, q.y, y->GetAngle(), w.x, w.y, y->GetAngularVelocity()};
        if (std::memcmp(s, t, sizeof s) != 0) return false;
    }
    return !x && !y;
}

// Largest position difference between matching bodies, world units.
double Divergence(b2World& a, b2World& b) {
    double worst = 0;
    b2Body* x = a.GetBodyList();
    b2Body* y = b.GetBodyList();
    for (; x && y; x = x->GetNext(), y = y->GetNext())
        worst = std::max(worst, static_cast<double>((x->GetPosition() - y->GetPosition()).Length()) / PHYSICS_SCALE);
    return x || y ? 1e9 : worst;
}

int AwakeBodies(b2World& w) {
    int n = 0;
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) n += b->GetType() == b2_dynamicBody && b->IsAwake();
    return n;
}

struct Heap {
    long calls = 0, bytes = 0;
    void Add(const HeapCounter::Counts& before, const HeapCounter::Counts& after) {
        calls += after.mallocs - before.mallocs;
        bytes += after.bytes - before.bytes;
    }
};

struct Row {
    int bodies = 0;
    Stats step, tick, bare;
    Heap engineHeap, bareHeap;  // over the counted steps
    double divergence = 0;
    int parted = -1, awakeEngine = 0, awakeBare = 0;
    bool stepsMatched = true;
};

// Engine and bare worlds step in alternation, so machine load falls on both alike.
Row Measure(const std::vector<Placement>& placements) {
    EngineScene e(placements);
    BareScene b(placements);
    Row r;
    r.bodies = b.world().GetBodyCount() - 1;
    std::vector<double> step, tick, bare;
    auto stepBare = [&](int s) {
        const HeapCounter::Counts before = HeapCounter::Now();
        bare.push_back(b.Step());
        if (s >= WARM_UP) r.bareHeap.Add(before, HeapCounter::Now());
    };
    for (int s = 0; s < STEPS; ++s) {
        if (s % 2) stepBare(s);
        const HeapCounter::Counts before = HeapCounter::Now();
        tick.push_back(e.Tick());
        if (s >= WARM_UP) r.engineHeap.Add(before, HeapCounter::Now());
        step.push_back(e.lastStep());
        if (s % 2 == 0) stepBare(s);
        if (r.parted < 0 && !SameState(e.world(), b.world())) r.parted = s + 1;
    }
    r.step = Summarize(step);
    r.tick = Summarize(tick);
    r.bare = Summarize(bare);
    r.divergence = Divergence(e.world(), b.world());
    r.awakeEngine = AwakeBodies(e.world());
    r.awakeBare = AwakeBodies(b.world());
    r.stepsMatched = e.steps() == static_cast<uint32_t>(STEPS);
    return r;
}

void PrintRows(const std::vector<int>& counts, const BodyKind& floor, const BodyKind& wall, const BodyKind& sand,
               const BodyKind& water) {
    std::printf("%d steps of %.2f s, ms per step as mean / p99; heap use per step after step %d.\n", STEPS, DT,
                WARM_UP);
    std::printf("Grains: half sand, half water; tiles: stone floor, brick walls, a body each.\n\n");
    std::printf("%6s %6s | %17s | %17s | %17s | %5s | %8s | %7s %8s | %6s %7s | %11s\n", "grains", "bodies",
                "engine step", "engine tick", "bare step", "ratio", "tick mal", "bare mal", "bare KB", "parted",
                "diverge", "awake e/b");
    const double counted = STEPS - WARM_UP;
    for (int n : counts) {
        const Row r = Measure(LayOut(n, floor, wall, sand, water));
        char parted[16];
        std::snprintf(parted, sizeof parted, r.parted < 0 ? "never" : "%d", r.parted);
        std::printf("%6d %6d | %7.3f / %7.3f | %7.3f / %7.3f | %7.3f / %7.3f | %5.3f | %8.2f | %7.2f %8.0f | %6s %7.2g | "
                    "%5d/%5d%s\n",
                    n, r.bodies, r.step.mean, r.step.p99, r.tick.mean, r.tick.p99, r.bare.mean, r.bare.p99,
                    r.step.mean / r.bare.mean, static_cast<double>(r.engineHeap.calls) / counted,
                    static_cast<double>(r.bareHeap.calls) / counted,
                    static_cast<double>(r.bareHeap.bytes) / counted / 1024, parted, r.divergence, r.awakeEngine,
                    r.awakeBare, r.stepsMatched ? "" : "  (engine missed steps)");
        std::fflush(stdout);
    }
}

// Box2D's heap use per step in a pile of sand alone (the bare world: the engine's step makes the same
// requests, as the rows above show): while it settles, later, and once every grain sleeps (looked for
// up to 90 s), with the grains still awake at the end of each window.
void PrintSandMemory(const std::vector<int>& counts, const BodyKind& floor, const BodyKind& wall,
                     const BodyKind& sand) {
    constexpr int WINDOW = 100, LAST = 4500;
    std::printf("\nBox2D's heap use in b2World::Step, sand only (calls and KB per step; awake grains at the end):\n");
    std::printf("%6s | %26s | %26s | %9s | %26s\n", "grains", "2-4 s", "28-30 s", "asleep at", "after");
    for (int n : counts) {
        BareScene b(LayOut(n, floor, wall, sand, sand));
        int s = 0;
        auto window = [&] {
            Heap heap;
            for (int i = 0; i < WINDOW; ++i, ++s) {
                const HeapCounter::Counts before = HeapCounter::Now();
                b.Step();
                heap.Add(before, HeapCounter::Now());
            }
            std::printf(" | %5.2f calls %7.0f KB %5d", static_cast<double>(heap.calls) / WINDOW,
                        static_cast<double>(heap.bytes) / WINDOW / 1024, AwakeBodies(b.world()));
        };
        std::printf("%6d", n);
        for (int from : {100, 1400}) {
            for (; s < from; ++s) b.Step();
            window();
        }
        for (; s < LAST && AwakeBodies(b.world()) > 0; ++s) b.Step();
        if (AwakeBodies(b.world()) > 0) {
            std::printf(" | %9s |\n", "no");
        } else {
            std::printf(" | %7.1f s", static_cast<double>(s) * DT);
            window();
            std::printf("\n");
        }
        std::fflush(stdout);
    }
}

}  // namespace

// Arguments: grain counts to run instead of the table (for profiling), e.g. `physics_bench 2000`;
// `--sand` runs only the sand pile's heap use, for the counts given or its own.
int main(int argc, char** argv) {
    Log::SetQuiet(true);
    if (!HeapCounter::SeesLibraryMallocs()) {
        std::fprintf(stderr, "physics_bench: the replaced malloc does not see Box2D's allocations\n");
        return 1;
    }
    LayermaskMgr::DefineLayers();
    RegisterEngineComponents();
    std::vector<int> given;
    bool sandOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sand") == 0)
            sandOnly = true;
        else
            given.push_back(std::atoi(argv[i]));
    }
    std::vector<int> counts, sandCounts;
    if (sandOnly)
        sandCounts = given.empty() ? std::vector<int>{700, 2000, 5000} : given;
    else if (!given.empty())
        counts = given;
    else
        counts = {700, 2000, 5000, 10000}, sandCounts = {700, 2000, 5000};
    try {
        BodyKind stone = ReadKind("stone"), brick = ReadKind("brick"), sandKind = ReadKind("sand"),
                 water = ReadKind("water");
        AssignFilterBits({&stone, &brick, &sandKind, &water});
        if (!counts.empty()) PrintRows(counts, stone, brick, sandKind, water);
        if (!sandCounts.empty()) PrintSandMemory(sandCounts, stone, brick, sandKind);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "physics_bench: %s\n", ex.what());
        return 1;
    }
    return 0;
}
