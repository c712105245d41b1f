// Twenty humanoids among 700 sand grains and 100 sparks: what the physics step, the humanoids' own
// logic and the heap cost per frame, beside the same bodies and joints in bare Box2D.
//
// The world is the real game, started headless on the empty map as a player would open it. The
// humanoids, grains and sparks are the shipped templates, spawned through the object pool and adopted
// into the world as the toolbar does; the humanoids run their real controllers. Sparks live well under a
// second, so every frame each one gone is thrown again from its own spot, keeping 100 in the air.
//
// Two worlds, each measured with its twenty humanoids and again without them:
//   on the sand   the grains lie on the floor as a pile some 1.3 high and the humanoids stand on it, as
//                 in the frame bench's humans world. Sand is not ground to them, and their ground check
//                 reaches the floor through it only within half a unit, so most of them balance there
//                 rather than walk; they keep the whole pile awake, the physics step's worst case.
//   on the floor  no grains; the twenty stand in one row on the floor itself and walk.
// "onGround" counts the humanoids standing on ground (the ones their controllers walk).
//
// Figures per configuration, as one JSON line each:
//   stepMs        PhysicsWorld::Step per fixed step (transform sync, solver, write-back, triggers,
//                 contact callbacks), mean and worst
//   logicMs       the frame's logic outside the step (updates, routines, tweens, input, the pool)
//   mallocsPerFrame  heap allocations of the frame and of the bench's spark throwing, once warm
//   bareStepMs    b2World::Step of a bare copy of the same bodies and joints, and its heap allocations
// The humanoids' own logic is the logic of a world with them less that of the same world without them
// (the "humanoidLogicMs" lines). The bare copy is taken from the engine's world once everything is in
// it: every body with its fixtures, mass, damping and velocity, the hinges with their limits and
// motors, the relative joints, the same gravity and step settings, and a contact filter with the game's
// layer rules and the humanoids' ignored pairs. It has no controllers, so its humanoids fall limp.
//
//   humanoid_bench [--frames N] [--config 1-4]
#include <box2d/box2d.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "characters/HumanController.h"
#include "core/DotElementType.h"
#include "core/GameMgr.h"
#include "core/PrefabsMgr.h"
#include "engine/Engine.h"
#include "engine/FrameTimes.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "world/OmbricDustMgr.h"
#include "bench/heap/HeapCounter.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using engine::Vec2;
using T = DotElementType;

constexpr int WARMUP_FRAMES = 420;   // 7 s: the humanoids land and find their feet, sand alone falls asleep
constexpr int DEFAULT_FRAMES = 360;  // 6 s, 300 fixed steps
constexpr uint64_t SEED = 1;
constexpr int HUMANOIDS = 20, GRAINS = 700, SPARKS = 100;
constexpr float GRAIN_SPACING = 0.1f;
constexpr float STANDING_HEAD = 1.42f;  // a standing humanoid's spawn point above the floor
constexpr T HUMANOID_TYPES[] = {T::Human1, T::Orc, T::Robot, T::Minotaur, T::Skeleton};

// Opens the empty map from the home screen, as the frame bench's worlds do; each wait lets a screen's
// transition finish.
constexpr const char* OPEN_EMPTY_MAP = "wait 2\npress bt_ombricdust\nwait 1\n";

struct Config {
    const char* name;
    int humanoids;
    int grains;  // with none the humanoids stand in one row on the floor itself
};

class Series {
public:
    void Add(double v) {
        sum_ += v;
        worst_ = std::max(worst_, v);
        ++count_;
    }
    double Mean() const { return count_ ? sum_ / static_cast<double>(count_) : 0; }
    nlohmann::json Json() const {
        auto round = [](double v) { return std::round(v * 10000) / 10000; };
        return {{"mean", round(Mean())}, {"worst", round(worst_)}};
    }

private:
    double sum_ = 0, worst_ = 0;
    long count_ = 0;
};

// ---- the bare copy ------------------------------------------------------------------------------

class BareWorld {
public:
    // What the game's contact filter knows of a fixture: its layer, and which humanoid it belongs to
    // (a humanoid's parts never touch each other; 0 for anything else).
    struct FilterData {
        int layer = 0;
        int humanoid = 0;
    };

    explicit BareWorld(b2World& from) : world_(from.GetGravity()) {
        world_.SetAllowSleeping(from.GetAllowSleeping());
        world_.SetContinuousPhysics(from.GetContinuousPhysics());
        world_.SetSubStepping(from.GetSubStepping());
        world_.SetWarmStarting(from.GetWarmStarting());
        world_.SetContactFilter(&filter_);
        filter_.data = &filterData_;
        // The engine's list runs newest first; copying it backwards keeps the order of creation.
        std::vector<b2Body*> bodies;
        for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
        filterData_.reserve(bodies.size() * 2 + 16);
        for (auto it = bodies.rbegin(); it != bodies.rend(); ++it)
            copies_[*it] = Copy(**it, NewFilterSlots(**it));
        std::vector<b2Joint*> joints;
        for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) joints.push_back(j);
        for (auto it = joints.rbegin(); it != joints.rend(); ++it) CopyJoint(**it);
    }

    // Puts a fresh copy of `from` in the place of `old` (null for none), reusing old's filter slots.
    b2Body* Replace(b2Body* old, b2Body& from) {
        size_t slot = old ? SlotOf(*old) : NewFilterSlots(from);
        if (old) world_.DestroyBody(old);
        return Copy(from, slot);
    }
    b2Body* CopyOf(const b2Body* engineBody) const {
        auto it = copies_.find(engineBody);
        return it == copies_.end() ? nullptr : it->second;
    }

    double Step() {
        const Clock::time_point t0 = Clock::now();
        world_.Step(engine::Time::FIXED_STEP, engine::PhysicsWorld::VELOCITY_ITERATIONS,
                    engine::PhysicsWorld::POSITION_ITERATIONS);
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    int contacts() const { return world_.GetContactCount(); }
    int jointsCopied() const { return jointsCopied_; }
    int jointsSkipped() const { return jointsSkipped_; }
    int AwakeBodies() const { return Awake(world_); }
    static int Awake(const b2World& w) {
        int n = 0;
        for (const b2Body* b = w.GetBodyList(); b; b = b->GetNext())
            n += b->GetType() == b2_dynamicBody && b->IsAwake();
        return n;
    }

private:
    struct Filter : b2ContactFilter {
        const std::vector<FilterData>* data = nullptr;
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
            const FilterData& x = (*data)[a->GetUserData().pointer];
            const FilterData& y = (*data)[b->GetUserData().pointer];
            if (x.humanoid && x.humanoid == y.humanoid) return false;
            return engine::Layers::Collides(x.layer, y.layer);
        }
    };

    // Filter slots for the fixtures of an engine body, one after another; returns the first.
    size_t NewFilterSlots(b2Body& b) {
        const size_t first = filterData_.size();
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            FilterData d;
            if (auto* c = reinterpret_cast<const engine::Collider*>(f->GetUserData().pointer)) {
                d.layer = c->layer();
                if (const auto* h = c->gameObject().GetComponentInParent<HumanController>())
                    d.humanoid = static_cast<int>(h->gameObject().id().index) + 1;
            }
            filterData_.push_back(d);
        }
        return first;
    }
    static size_t SlotOf(b2Body& copy) {
        b2Fixture* f = copy.GetFixtureList();
        return f ? f->GetUserData().pointer : 0;
    }

    b2Body* Copy(b2Body& b, size_t slot) {
        b2BodyDef d;
        d.type = b.GetType();
        d.position = b.GetPosition();
        d.angle = b.GetAngle();
        d.linearVelocity = b.GetLinearVelocity();
        d.angularVelocity = b.GetAngularVelocity();
        d.linearDamping = b.GetLinearDamping();
        d.angularDamping = b.GetAngularDamping();
        d.allowSleep = b.IsSleepingAllowed();
        d.awake = b.IsAwake();
        d.fixedRotation = b.IsFixedRotation();
        d.bullet = b.IsBullet();
        d.enabled = b.IsEnabled();
        d.gravityScale = b.GetGravityScale();
        b2Body* copy = world_.CreateBody(&d);
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            fd.userData.pointer = slot++;
            copy->CreateFixture(&fd);
        }
        if (d.type == b2_dynamicBody) {
            b2MassData m;
            b.GetMassData(&m);
            copy->SetMassData(&m);
        }
        return copy;
    }

    void CopyJoint(b2Joint& j) {
        b2Body* a = CopyOf(j.GetBodyA());
        b2Body* b = CopyOf(j.GetBodyB());
        if (!a || !b) {
            ++jointsSkipped_;
            return;
        }
        if (j.GetType() == e_revoluteJoint) {
            const auto& r = static_cast<const b2RevoluteJoint&>(j);
            b2RevoluteJointDef d;
            d.bodyA = a;
            d.bodyB = b;
            d.collideConnected = j.GetCollideConnected();
            d.localAnchorA = r.GetLocalAnchorA();
            d.localAnchorB = r.GetLocalAnchorB();
            d.referenceAngle = r.GetReferenceAngle();
            d.enableLimit = r.IsLimitEnabled();
            d.lowerAngle = r.GetLowerLimit();
            d.upperAngle = r.GetUpperLimit();
            d.enableMotor = r.IsMotorEnabled();
            d.motorSpeed = r.GetMotorSpeed();
            d.maxMotorTorque = r.GetMaxMotorTorque();
            world_.CreateJoint(&d);
        } else if (j.GetType() == e_motorJoint) {
            const auto& m = static_cast<const b2MotorJoint&>(j);
            b2MotorJointDef d;
            d.bodyA = a;
            d.bodyB = b;
            d.collideConnected = j.GetCollideConnected();
            d.linearOffset = m.GetLinearOffset();
            d.angularOffset = m.GetAngularOffset();
            d.maxForce = m.GetMaxForce();
            d.maxTorque = m.GetMaxTorque();
            d.correctionFactor = m.GetCorrectionFactor();
            world_.CreateJoint(&d);
        } else {
            ++jointsSkipped_;
            return;
        }
        ++jointsCopied_;
    }

    b2World world_;
    Filter filter_;
    std::vector<FilterData> filterData_;
    std::unordered_map<const b2Body*, b2Body*> copies_;
    int jointsCopied_ = 0, jointsSkipped_ = 0;
};

// ---- the world ----------------------------------------------------------------------------------

class World {
public:
    // Spawns the configuration's humanoids, grains and sparks into the open empty map.
    explicit World(const Config& config) : dust_(*OmbricDustMgr::instance) {
        const Vec2 lo = dust_.minBoundGrid, hi = dust_.maxBoundGrid;
        const int cols = static_cast<int>((hi.x - lo.x) / GRAIN_SPACING) - 1;
        for (int i = 0; i < config.grains; ++i) {
            const Vec2 at{lo.x + GRAIN_SPACING * (static_cast<float>(i % cols) + 1),
                          lo.y + GRAIN_SPACING * (static_cast<float>(i / cols) + 0.5f)};
            Spawn(T::Sand, at);
        }
        pileTop_ = lo.y + GRAIN_SPACING * static_cast<float>((config.grains + cols - 1) / cols);
        // On the pile two rows of ten, let fall onto it; on the floor one row, standing.
        const int perRow = config.grains ? (config.humanoids + 1) / 2 : std::max(config.humanoids, 1);
        for (int k = 0; k < config.humanoids; ++k) {
            const float x =
                lo.x + (hi.x - lo.x) * (static_cast<float>(k % perRow) + 0.5f) / static_cast<float>(perRow);
            const float y = config.grains ? pileTop_ + 2.0f + 1.5f * static_cast<float>(k / perRow)
                                          : lo.y + STANDING_HEAD;
            if (engine::GameObject* g = Spawn(HUMANOID_TYPES[k % std::size(HUMANOID_TYPES)], {x, y}))
                humanoids_.push_back(g->GetComponent<HumanController>());
        }
        sparks_.resize(SPARKS);
        bareSparks_.resize(SPARKS, nullptr);
        ThrowSparks();
    }

    // Throws a spark again from the spot of each one that is gone. Returns how many.
    int ThrowSparks() {
        int thrown = 0;
        for (int i = 0; i < SPARKS; ++i) {
            const engine::GameObject* s = sparks_[i].Get();
            if (s && s->activeInHierarchy()) continue;
            const Vec2 lo = dust_.minBoundGrid, hi = dust_.maxBoundGrid;
            const float x = lo.x + (hi.x - lo.x) * (static_cast<float>(i) + 0.5f) / SPARKS;
            // Each spot throws at its own angle, upward and to either side (a spark flies along its right).
            const float angle = 20.0f + std::fmod(static_cast<float>(i) * 137.5f, 140.0f);
            sparks_[i] = Spawn(T::Spark, {x, pileTop_ + 1.0f}, angle);
            ++thrown;
        }
        return thrown;
    }

    // Puts in the bare world a copy of every spark thrown since the last call.
    void CopySparks(BareWorld& bare) {
        for (int i = 0; i < SPARKS; ++i) {
            const engine::GameObject* s = sparks_[i].Get();
            if (!s || sparks_[i] == copiedSpark_[static_cast<size_t>(i)]) continue;
            const auto* rb = s->GetComponent<engine::Rigidbody>();
            if (!rb || !rb->body()) continue;
            bareSparks_[i] =
                bareSparks_[i] ? bare.Replace(bareSparks_[i], *rb->body()) : bare.CopyOf(rb->body());
            copiedSpark_[static_cast<size_t>(i)] = sparks_[i];
        }
    }
    void PrepareCopies() { copiedSpark_.assign(SPARKS, {}); }

    // How many humanoids stand on something, alive and not frozen (their controllers walk them then).
    int Walking() const {
        int n = 0;
        for (const HumanController* h : humanoids_) n += h && !h->isDied && h->IsOnGround() && !h->isFrozen;
        return n;
    }
    int Dead() const {
        int n = 0;
        for (const HumanController* h : humanoids_) n += h && h->isDied;
        return n;
    }
    int LiveSparks() const {
        int n = 0;
        for (const engine::ObjectRef& r : sparks_) n += r.Get() && r->activeInHierarchy();
        return n;
    }

private:
    engine::GameObject* Spawn(T type, Vec2 at, float angle = 0) {
        const engine::Prefab* p = GameMgr::instance->prefabsMgr->GetDotElementPrefab(type);
        if (!p) return nullptr;
        engine::GameObject* g = engine::ObjectPool::Spawn(*p, {at, 0}, engine::Quat::Euler({0, 0, angle}));
        if (g) dust_.AdoptIntoWorld(*g);
        return g;
    }

    OmbricDustMgr& dust_;
    float pileTop_ = 0;
    std::vector<HumanController*> humanoids_;
    std::vector<engine::ObjectRef> sparks_, copiedSpark_;
    std::vector<b2Body*> bareSparks_;
};

long Mallocs() {
    return HeapCounter::Now().mallocs;
}

// Runs one configuration in this process and prints its line. Returns the exit code.
int Measure(const Config& config, int frames) {
    std::error_code ec;
    const fs::path data = fs::temp_directory_path() / ("humanoid_bench_" + std::to_string(::getpid()));
    fs::remove_all(data, ec);
    fs::create_directories(data, ec);
    const fs::path script = data / "open.txt";
    std::ofstream(script) << OPEN_EMPTY_MAP;
    Options options;
    options.headless = true;
    options.drawEveryFrame = false;
    options.seed = SEED;
    options.dataDir = data.string();
    options.width = 720;
    options.height = 1280;
    options.script = script.string();
    int code = 0;
    {
        App app(options);
        if (!app.StartHeadless() || !app.RunScript() || !OmbricDustMgr::instance) {
            std::fprintf(stderr, "humanoid_bench: the game did not open the empty map (exit code %d)\n",
                         app.exitCode());
            code = app.exitCode() ? app.exitCode() : 1;
        } else {
            engine::Engine& e = app.engine();
            World world(config);
            engine::FrameTimes times;
            e.SetFrameTimes(&times);
            // The first step puts every spawned body where its object stands; the copy is taken after it.
            do {
                times = {};
                app.Frame();
            } while (times.physicsSteps == 0);
            BareWorld bare(e.physics.world());
            world.PrepareCopies();
            world.CopySparks(bare);
            Series step, logic, bareStep, allocs, bareAllocs;
            long steps = 0;
            Series walking;
            int sparksLeast = SPARKS;
            for (int i = 0; i < WARMUP_FRAMES + frames; ++i) {
                const bool isMeasured = i >= WARMUP_FRAMES;
                times = {};
                const long before = Mallocs();
                app.Frame();
                world.ThrowSparks();
                const long used = Mallocs() - before;
                for (int s = 0; s < times.physicsSteps; ++s) {
                    const long bareBefore = Mallocs();
                    const double ms = bare.Step();
                    if (!isMeasured) continue;
                    bareStep.Add(ms);
                    bareAllocs.Add(static_cast<double>(Mallocs() - bareBefore));
                }
                world.CopySparks(bare);
                if (!isMeasured) continue;
                // With two steps in one frame only the last is timed alone; the first is the rest.
                const double last = e.physics.lastStepMilliseconds();
                if (times.physicsSteps == 1) step.Add(last);
                if (times.physicsSteps == 2) {
                    step.Add(times.simulationMs - last);
                    step.Add(last);
                }
                steps += times.physicsSteps;
                logic.Add(times.logicMs);
                allocs.Add(static_cast<double>(used));
                walking.Add(world.Walking());
                sparksLeast = std::min(sparksLeast, world.LiveSparks());
            }
            e.SetFrameTimes(nullptr);
            nlohmann::ordered_json line = {
                {"config", config.name},
                {"humanoids", config.humanoids},
                {"grains", config.grains},
                {"sparks", SPARKS},
                {"frames", frames},
                {"steps", steps},
                {"stepMs", step.Json()},
                {"logicMs", logic.Json()},
                {"mallocsPerFrame", allocs.Json()},
                {"bareStepMs", bareStep.Json()},
                {"bareMallocsPerStep", bareAllocs.Json()},
                {"stepOverBare", std::round(step.Mean() / bareStep.Mean() * 100) / 100},
                {"onGround", walking.Json()},
                {"deadAtEnd", world.Dead()},
                {"sparksLeast", sparksLeast},
                {"awakeAtEnd", BareWorld::Awake(e.physics.world())},
                {"contactsAtEnd", e.physics.world().GetContactCount()},
                {"bareContactsAtEnd", bare.contacts()},
                {"bareJoints", bare.jointsCopied()},
                {"bareJointsSkipped", bare.jointsSkipped()},
                {"bareAwakeAtEnd", bare.AwakeBodies()},
                {"isMallocCounted", HeapCounter::SeesLibraryMallocs()}};
            std::puts(line.dump().c_str());
            std::fflush(stdout);
        }
    }
    fs::remove_all(data, ec);
    return code;
}

// Runs Measure in a child process, so no configuration inherits another's pools or heap; returns the
// child's line, or nothing when it failed.
std::optional<nlohmann::json> MeasureApart(const Config& config, int frames) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        ::close(pipeFds[0]);
        ::dup2(pipeFds[1], STDOUT_FILENO);
        const int code = Measure(config, frames);
        std::fflush(nullptr);
        ::_exit(code);
    }
    ::close(pipeFds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "humanoid_bench: the run of %s failed\n", config.name);
        return std::nullopt;
    }
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
    // The line is the last one the child printed (the game may log before it).
    const size_t newline = out.rfind("\n{");
    const size_t start = newline == std::string::npos ? 0 : newline + 1;
    nlohmann::json line = nlohmann::json::parse(out.substr(start), nullptr, false);
    if (line.is_discarded()) return std::nullopt;
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    // Each world with its humanoids and then without them: the difference in logic is theirs.
    const char* const names[][2] = {{"humanoids on the sand", "the sand alone"},
                                    {"humanoids on the floor", "the floor alone"}};
    const int grains[] = {GRAINS, 0};
    int frames = DEFAULT_FRAMES, only = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const int n = i + 1 < argc ? std::atoi(argv[i + 1]) : 0;
        if (a == "--frames" && n > 0) {
            frames = n;
        } else if (a == "--config" && n >= 1 && n <= 4) {
            only = n - 1;
        } else {
            std::fprintf(stderr,
                         "usage: humanoid_bench [--frames N] [--config 1-4]\n"
                         "  --config N  only the Nth configuration, in this process (for a profiler)\n");
            return 2;
        }
        ++i;
    }
    engine::Log::SetQuiet(true);
    if (only >= 0) {
        const int w = only / 2;
        const bool hasHumanoids = only % 2 == 0;
        return Measure({names[w][hasHumanoids ? 0 : 1], hasHumanoids ? HUMANOIDS : 0, grains[w]}, frames);
    }
    int failed = 0;
    for (int w = 0; w < 2; ++w) {
        const std::optional<nlohmann::json> with = MeasureApart({names[w][0], HUMANOIDS, grains[w]}, frames);
        const std::optional<nlohmann::json> without = MeasureApart({names[w][1], 0, grains[w]}, frames);
        if (!with || !without) {
            ++failed;
            continue;
        }
        const double own =
            (*with)["logicMs"]["mean"].get<double>() - (*without)["logicMs"]["mean"].get<double>();
        nlohmann::ordered_json line = {{"config", std::string(names[w][0]) + ", their own logic"},
                                       {"humanoids", HUMANOIDS},
                                       {"humanoidLogicMs", std::round(own * 10000) / 10000}};
        std::puts(line.dump().c_str());
        std::fflush(stdout);
    }
    return failed ? 1 : 0;
}
