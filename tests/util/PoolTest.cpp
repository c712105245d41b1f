/*
 * Checks the life of pooled objects: spawning, returning, reuse and timed self-return. The
 * fixture's templates attach small probe components, whose counters and links tell the tests which
 * handlers ran. Spawn hands out an active object, Return puts it on its pool's free stack, and the
 * next Spawn of the same template takes the most recently returned one. Log lines are captured
 * through a sink that is installed and removed around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "util/AutoDeSpawn.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

struct Counter : Component {
    int enables = 0, disables = 0, creates = 0;
    void OnCreate() override { ++creates; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Returns another object from inside its own deactivation, and spawns from inside its activation.
struct Chain : Component {
    // Static, so a test can arm them before the object that will act on them exists. Each is good
    // for one use.
    static const Prefab* spawnOnEnable;
    static GameObject* returnOnDisable;
    GameObject* spawned = nullptr;
    void OnEnable() override {
        if (spawnOnEnable) {
            const Prefab* p = spawnOnEnable;
            // Cleared before the nested Spawn, so that a Chain object activated by it would not
            // spawn again without end.
            spawnOnEnable = nullptr;
            spawned = ObjectPool::Spawn(*p, {});
        }
    }
    void OnDisable() override {
        if (GameObject* g = returnOnDisable) {
            returnOnDisable = nullptr;
            ObjectPool::Return(g);
        }
    }
};
const Prefab* Chain::spawnOnEnable = nullptr;
GameObject* Chain::returnOnDisable = nullptr;

struct PoolTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> lines;
    Prefab spark{"Spark", [](GameObject& g) { g.AddComponent<Counter>(); }};
    Prefab chain{"Chain", [](GameObject& g) { g.AddComponent<Chain>(); }};
    void SetUp() override {
        Log::SetSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
    }
    // The sink writes to lines, which is destroyed before engine because it is declared after it,
    // so the sink has to go first.
    void TearDown() override { Log::SetSink({}); }
    std::vector<std::unique_ptr<Prefab>> prefabs;  // pools are keyed by template: keep each alive
    // The settings are captured by value because the builder runs at spawn time, after this call
    // has returned. The returned reference stays valid when prefabs grows, since the vector moves
    // only the owning pointers.
    const Prefab& Despawner(float delay, bool realTime, float noDespawn) {
        return *prefabs.emplace_back(std::make_unique<Prefab>("Ash", [=](GameObject& g) {
            auto* a = g.AddComponent<AutoDeSpawn>();
            a->timeDelay = delay;
            a->ignoreTimescale = realTime;
            a->probalityNoDespawn = noDespawn;
        }));
    }
};

TEST_F(PoolTest, NamesBySerialAndHandlersRunInsideSpawn) {
    GameObject* a = ObjectPool::Spawn(spark, {1, 2, 0});
    GameObject* b = ObjectPool::Spawn(spark, {});
    GameObject* c = ObjectPool::Spawn(spark, {});
    EXPECT_EQ(a->name(), "Spark (1)");
    EXPECT_EQ(c->name(), "Spark (3)");
    EXPECT_EQ(a->GetComponent<Counter>()->enables, 1) << "becomes-active ran before Spawn returned";
    EXPECT_FLOAT_EQ(a->transform().position().x, 1);
    EXPECT_EQ(ObjectPool::Get().Find(spark)->lastActivated.Get(), c);
    (void)b;
}

TEST_F(PoolTest, SecondReturnIsIgnoredAndLastReturnedComesBackFirst) {
    GameObject* a = ObjectPool::Spawn(spark, {});
    GameObject* b = ObjectPool::Spawn(spark, {});
    ObjectPool::Return(a);
    ObjectPool::Return(b);
    ObjectPool::Return(b);
    const PoolMarker* pool = ObjectPool::Get().Find(spark);
    EXPECT_EQ(pool->free.size(), 2u);
    EXPECT_EQ(b->GetComponent<Counter>()->disables, 1) << "the second return runs no handler";
    EXPECT_FALSE(pool->lastActivated);
    GameObject* again = ObjectPool::Spawn(spark, {3, 0, 0});
    EXPECT_EQ(again, b);
    // One creation but two activations show that b was reused, not rebuilt.
    EXPECT_EQ(b->GetComponent<Counter>()->creates, 1);
    EXPECT_EQ(b->GetComponent<Counter>()->enables, 2);
    EXPECT_FLOAT_EQ(b->transform().position().x, 3);
}

TEST_F(PoolTest, DestroyedObjectOnTheStackIsSkipped) {
    GameObject* a = ObjectPool::Spawn(spark, {});
    GameObject* b = ObjectPool::Spawn(spark, {});
    ObjectPool::Return(a);
    ObjectPool::Return(b);
    // b lies on top of the free stack, so the next Spawn has to pass over it to reach a.
    Destroy(b);
    engine.Tick(FRAME);
    EXPECT_EQ(ObjectPool::Spawn(spark, {}), a);
    GameObject* fresh = ObjectPool::Spawn(spark, {});
    // The serial counts objects made, not objects alive: a was 1 and b was 2, so the next new one
    // is 3.
    EXPECT_EQ(fresh->name(), "Spark (3)");
}

TEST_F(PoolTest, ForeignObjectIsDestroyedWithTheLogLine) {
    GameObject* plain = engine.scene.CreateObject("Rock");
    // The reference can be tested after the object is gone, which the plain pointer cannot.
    ObjectRef ref(plain);
    ObjectPool::Return(plain);
    EXPECT_FALSE(ref);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Object 'Rock' wasn't spawned from a pool. Destroying it instead.");
}

TEST_F(PoolTest, ReentrantSpawnAndReturnFromHandlers) {
    GameObject* victim = ObjectPool::Spawn(spark, {});
    Chain::spawnOnEnable = &spark;
    // The spark is spawned from within this call, while the chain object is still being activated.
    GameObject* outer = ObjectPool::Spawn(chain, {});
    GameObject* inner = outer->GetComponent<Chain>()->spawned;
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->activeSelf());
    Chain::returnOnDisable = victim;
    ObjectPool::Return(outer);
    EXPECT_FALSE(victim->activeSelf());
    // Only victim is free; inner came from the same pool but is still in use.
    EXPECT_EQ(ObjectPool::Get().Find(spark)->free.size(), 1u);
}

TEST_F(PoolTest, AutoDeSpawnWaitsAndMayStay) {
    struct Case {
        float noDespawn;
        bool returned;
    };
    // Values of 0 and below let the object go, while 0.5 is expected to keep it in place on each
    // run, not just half the time.
    for (Case c : {Case{-1, true}, Case{0, true}, Case{0.5f, false}}) {
        const Prefab& p = Despawner(0.5f, false, c.noDespawn);
        GameObject* g = ObjectPool::Spawn(p, {});
        // 25 frames are 0.42 s, short of the 0.5 s delay; the 10 that follow bring it to 0.58 s.
        engine.Run(25, FRAME);
        EXPECT_TRUE(g->activeSelf()) << "before timeDelay";
        engine.Run(10, FRAME);
        EXPECT_EQ(!g->activeSelf(), c.returned) << "probalityNoDespawn " << c.noDespawn;
    }
}

TEST_F(PoolTest, AutoDeSpawnRestartsItsWaitOnReuse) {
    const Prefab& p = Despawner(0.5f, false, -1);
    GameObject* g = ObjectPool::Spawn(p, {});
    engine.Run(20, FRAME);  // 0.33 s into the first wait
    ObjectPool::Return(g);
    ASSERT_EQ(ObjectPool::Spawn(p, {}), g);
    engine.Run(20, FRAME);  // the first wait would have ended here
    EXPECT_TRUE(g->activeSelf());
    // This makes 32 frames, or 0.53 s, since the reuse, just past the delay.
    engine.Run(12, FRAME);
    EXPECT_FALSE(g->activeSelf());
}

TEST_F(PoolTest, PauseDelaysGameTimeDespawnOnly) {
    const Prefab& gameTime = Despawner(0.5f, false, -1);
    const Prefab& realTime = Despawner(0.5f, true, -1);
    GameObject* g = ObjectPool::Spawn(gameTime, {});
    GameObject* r = ObjectPool::Spawn(realTime, {});
    Time::SetTimeScale(0);
    // 40 frames are 0.67 s of real time, enough for the real-time despawn, but no game time at
    // all.
    engine.Run(40, FRAME);
    EXPECT_TRUE(g->activeSelf());
    EXPECT_FALSE(r->activeSelf());
    Time::SetTimeScale(1);
    // The game-time wait begins to run only now, and 32 frames cover its 0.5 s.
    engine.Run(32, FRAME);
    EXPECT_FALSE(g->activeSelf());
}

}  // namespace
