/*
 * Checks two effects that return themselves to their pool: one when its particle system has
 * finished, the other after flying for the system's start lifetime. Both tests spawn from a
 * template, step past the expected end, and spawn again to see that the reused object starts
 * afresh.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/particles/ParticleSystem.h"
#include "util/DespawnParticle.h"
#include "util/MyParticle.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

struct TimedDespawnTest : ::testing::Test {
    Engine engine;
};

TEST_F(TimedDespawnTest, DespawnParticleReturnsWhenTheEffectFinishes) {
    Prefab burst("Burst", [](GameObject& g) {
        auto* ps = g.AddComponent<ParticleSystem>();
        ps->looping = false;
        ps->duration = 0.1f;
        ps->rateOverTime = 0;
        ps->bursts = {{0, 5}};
        ps->startLifetime = {0.3f};
        ps->startSpeed = {0};
        g.AddComponent<DespawnParticle>();
    });
    GameObject* g = ObjectPool::Spawn(burst, {});
    // The 0.1 s duration is already over, but the 0.3 s particle lifetime is not, so the object
    // must wait for the particles too.
    engine.Run(12, FRAME);  // 0.2 s: particles still alive
    EXPECT_TRUE(g->activeSelf());
    engine.Run(30, FRAME);
    EXPECT_FALSE(g->activeSelf());
    // reused, it plays again and leaves again
    ASSERT_EQ(ObjectPool::Spawn(burst, {}), g);
    engine.Run(42, FRAME);
    EXPECT_FALSE(g->activeSelf());
}

TEST_F(TimedDespawnTest, MyParticleFliesAlongItsForwardAxisAndLeavesAfterTheStartLifetime) {
    Prefab flyer("Flyer", [](GameObject& g) {
        auto* ps = g.AddComponent<ParticleSystem>();
        ps->startLifetime = {0.5f};
        ps->playOnAwake = false;
        auto* m = g.AddComponent<MyParticle>();
        // Equal limits leave a single possible speed, which makes the distance predictable.
        m->minSpeed = m->maxSpeed = 2;
    });
    // turned 90 degrees about y, the forward axis points along +x
    GameObject* g = ObjectPool::Spawn(flyer, {}, Quat::Euler(0, 90, 0));
    engine.Run(15, FRAME);  // 0.25 s at 2 units per second
    EXPECT_NEAR(g->transform().position().x, 0.5f, 0.05f);
    EXPECT_TRUE(g->activeSelf());
    // 31 frames are 0.52 s, just past the 0.5 s lifetime.
    engine.Run(16, FRAME);
    EXPECT_FALSE(g->activeSelf());
    // reuse starts from the new place with no leftover motion
    GameObject* again = ObjectPool::Spawn(flyer, {3, 0, 0}, Quat::Euler(0, 90, 0));
    ASSERT_EQ(again, g);
    engine.Tick(FRAME);
    // One frame at 2 units per second adds about 0.033.
    EXPECT_NEAR(g->transform().position().x, 3.0f + 2 * FRAME, 0.02f);
}

}  // namespace
