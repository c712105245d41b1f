// What sets each explosive off: its fuse, a contact, a fire particle, a step; what freezing does to
// that; and the ones that never go off by themselves.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/IFreezing.h"
#include "elements/FireElement.h"
#include "machines/C4Element.h"
#include "machines/FireworkElement.h"
#include "machines/Molotov.h"
#include "machines/PoisonGasTank.h"
#include "engine/Scene.h"
#include "engine/physics/Collider.h"
#include "tests/machines/MachineTestSupport.h"

namespace machinetest {
namespace {

using TriggerTest = MachineFixture;

struct TriggerCase {
    std::string what;
    T type;
    float height;  // above the floor where it is placed
    std::function<void(TriggerTest&, GameObject&)> act;  // after it has settled for half a second
    float earliest, latest;  // seconds after `act` within which it goes off; latest < 0: it never does
};

TEST_F(TriggerTest, EachExplosiveGoesOffByItsOwnTriggerAndNotOtherwise) {
    auto freeze = [](TriggerTest&, GameObject& g) { g.GetComponent<IFreezing>()->Freeze(true); };
    auto flame = [](TriggerTest& t, GameObject& g) {
        // Just above its top, so the flame's particles fall on it.
        const engine::Rect b = g.GetComponent<engine::Collider>()->bounds();
        t.FlameAbove({b.center().x, b.max.y - 0.08f});
    };
    auto dropSand = [](TriggerTest& t, GameObject& g) {
        const engine::Vec3 p = g.transform().position();
        t.Spawn(T::Sand, {p.x, p.y + 0.4f});
    };
    auto frozenThen = [freeze](std::function<void(TriggerTest&, GameObject&)> next) {
        return [freeze, next](TriggerTest& t, GameObject& g) {
            freeze(t, g);
            t.Tick();
            next(t, g);
        };
    };
    auto nothing = [](TriggerTest&, GameObject&) {};
    const TriggerCase cases[] = {
        // The bomb's fuse started when it was placed, half a second ago.
        {"bomb fuse", T::Bomb, 0.2f, nothing, 2.5f - 0.05f, 4.5f + 0.05f},
        {"bomb fire particle", T::Bomb, 0.2f, flame, 0, 0.5f},
        // Frozen half a second in, a grenade's fuse waits for the thaw 5 s later.
        {"frozen grenade fuse", T::Grenade, 0.2f, freeze, 5, 5.1f},
        {"frozen grenade fire particle", T::Grenade, 0.2f, frozenThen(flame), 0, 0.5f},
        {"land mine on the floor", T::LandMine, 0.1f, nothing, 0, -6},
        {"land mine touched", T::LandMine, 0.1f, dropSand, 0, 0.5f},
        {"frozen land mine touched", T::LandMine, 0.1f, frozenThen(dropSand), 0, -2},
        {"land mine fire particle", T::LandMine, 0.1f, flame, 0, 0.5f},
        {"nuclear bomb dropped", T::NuclearBomb, 1.2f, nothing, 0, 1},
        {"frozen nuclear bomb", T::NuclearBomb, 1.2f, freeze, 0, -4.5f},
        {"rocket dropped", T::Rocket, 1.2f, nothing, 0, 1},
        {"poison gas tank fire particle", T::PoisonGasTank, 0.3f, flame, 0, 0.5f},
        {"poison gas tank knocked", T::PoisonGasTank, 0.3f, dropSand, 0, -2},
        {"C4 fire particle", T::C4, 0.1f, flame, 0, 0.5f},
        {"C4 alone", T::C4, 0.1f, nothing, 0, -6},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The nuclear bomb and the rocket go off on impact: they are dropped at `act`.
        const bool isDropped = c.type == T::NuclearBomb || c.type == T::Rocket;
        GameObject* g = isDropped ? nullptr : Spawn(c.type, {0, Floor() + c.height});
        if (!isDropped) Wait(0.5f);
        if (isDropped) g = Spawn(c.type, {0, Floor() + c.height});
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->activeInHierarchy()) << "still waiting";
        const int64_t blasts = BlastWave::cntBlasts;
        c.act(*this, *g);
        const float limit = c.latest < 0 ? -c.latest : c.latest + 0.1f;
        const float off = WaitUntil([&] { return BlastWave::cntBlasts > blasts; }, limit);
        if (c.latest < 0) {
            EXPECT_LT(off, 0) << "went off after " << off;
            EXPECT_TRUE(g->activeInHierarchy());
        } else {
            EXPECT_GE(off, c.earliest);
            EXPECT_LE(off, c.latest);
            EXPECT_TRUE(IsGone(g));
            EXPECT_EQ(BlastWave::cntBlasts - blasts, 1) << "once";
        }
        dust->ClearAll();
        Wait(0.2f);
    }
}

TEST_F(TriggerTest, AMolotovThatLandsLeavesFiveFlamesOfNineToElevenSeconds) {
    GameObject* bottle = Spawn(T::Molotov, {0, Floor() + 1.0f});
    ASSERT_NE(bottle, nullptr);
    ASSERT_GT(WaitUntil([&] { return IsGone(bottle); }, 1.5f), 0);
    std::vector<FireElement*> flames;
    engine::Scene::Current().ForEachObject([&](GameObject& g) {
        if (auto* f = g.GetComponent<FireElement>(); f && g.activeInHierarchy()) flames.push_back(f);
    });
    ASSERT_EQ(flames.size(), static_cast<size_t>(Molotov::FLAMES));
    // Each flame was given 9 to 11 s, and a flame spreads what it is given by its own deltaLifetime.
    for (FireElement* f : flames) {
        EXPECT_GE(f->_cntLifeTime, 9 - f->deltaLifetime - 0.1f);
        EXPECT_LE(f->_cntLifeTime, 11 + f->deltaLifetime);
    }
}

TEST_F(TriggerTest, ATankNeverTouchedByFireLeavesAfterItsLifeTimeAndAFireworkBurnsOutOnce) {
    auto* tank = SpawnAs<PoisonGasTank>(T::PoisonGasTank, {-1, Floor() + 0.3f});
    auto* firework = SpawnAs<FireworkElement>(T::Firework, {1, Floor() + 0.3f});
    ASSERT_NE(tank, nullptr);
    ASSERT_NE(firework, nullptr);
    const float life = tank->lifeTime;
    const float burn = firework->cntLifeTime;
    EXPECT_GT(burn, 0);
    // A flame beside the firework changes nothing: it reacts to nothing.
    FlameAbove({1.2f, Floor() + 0.3f});
    const float out = WaitUntil([&] { return IsGone(&firework->gameObject()); }, burn + 8);
    EXPECT_GE(out, burn) << "burns its time, then its last sparks fall";
    ASSERT_GT(out, 0);
    EXPECT_FALSE(IsGone(&tank->gameObject()));
    const float gone = WaitUntil([&] { return IsGone(&tank->gameObject()); }, life);
    EXPECT_NEAR(out + gone, life, 0.1f);
    // Reused from the pool it plays once more without looping.
    auto* again = SpawnAs<FireworkElement>(T::Firework, {1, Floor() + 0.3f});
    ASSERT_EQ(again, firework);
    EXPECT_GT(WaitUntil([&] { return IsGone(&again->gameObject()); }, burn + 8), 0);
}

}  // namespace
}  // namespace machinetest
