// Clouds, ice, snow, the freezing zone and lava, driven by real contacts, overlaps and particles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/CoalElement.h"
#include "elements/FireElement.h"
#include "elements/FreezeZone.h"
#include "elements/IceElement.h"
#include "elements/LavaElement.h"
#include "elements/SnowElement.h"
#include "elements/VaporElement.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/elements/ElementTestSupport.h"

namespace elementtest {
namespace {

using ColdAndWetTest = ElementFixture;

TEST_F(ColdAndWetTest, CloudsFloatAndEachRainsOneWaterGrainThreeToSevenSecondsLater) {
    std::vector<VaporElement*> clouds;
    for (int i = 0; i < 12; ++i) {
        clouds.push_back(SpawnAs<VaporElement>(T::Vapor, {-2.2f + 0.4f * static_cast<float>(i), 0}));
        ASSERT_EQ(clouds.back()->timeCondense, 5);
    }
    // The -1 marks a cloud that is still up. One that never rains keeps it and so fails the lower
    // bound below.
    std::vector<float> rainedAt(clouds.size(), -1);
    std::vector<Vec2> lastSeen(clouds.size());
    float t = 0;
    while (t < 7.2f) {
        Tick();
        t += worldtest::FRAME;
        for (size_t i = 0; i < clouds.size(); ++i) {
            // The first inactive frame settles the time. Without this skip each later frame would
            // overwrite it with a larger t.
            if (rainedAt[i] >= 0) continue;
            if (clouds[i]->gameObject().activeSelf())
                lastSeen[i] = clouds[i]->transform().position().xy();
            else
                rainedAt[i] = t;
        }
    }
    for (size_t i = 0; i < clouds.size(); ++i) {
        EXPECT_GE(rainedAt[i], 3 - 0.05f) << i;
        EXPECT_LE(rainedAt[i], 7 + 0.05f) << i;
        EXPECT_GT(lastSeen[i].y, 0.3f) << i << ": it floated up before raining";
    }
    EXPECT_EQ(Live(T::Water).size(), clouds.size()) << "one grain each";
    // The registry total equals the number of grains, 12 for 12 clouds, which leaves no room for a
    // cloud that is still counted after raining.
    EXPECT_EQ(dust->registry().cnt_dot_element(), static_cast<int>(clouds.size()));
}

TEST_F(ColdAndWetTest, AFreezingZoneLivesFourOrFiveSecondsAndFadesOutInItsLastSecond) {
    // Six zones run one after another and their rounded lives are gathered here. Both 4 and 5 must
    // turn up among them, and nothing else may.
    std::set<int> lives;
    for (int i = 0; i < 6; ++i) {
        auto* zone = SpawnAs<FreezeZone>(T::FreezeZone, {-2 + 0.8f * static_cast<float>(i), 2});
        ASSERT_NE(zone, nullptr);
        ASSERT_EQ(zone->lifeTime, 5);
        ASSERT_NE(zone->sr, nullptr);
        // Read before the first tick, as the life this zone was given. The fade and the end are
        // both measured against it.
        const float life = zone->cntLiftTime;
        float t = 0, lastAlpha = 1;
        while (zone->gameObject().activeSelf() && t < 6) {
            Tick();
            t += worldtest::FRAME;
            // The zone may end within this very tick. Leaving before the colour is read keeps
            // lastAlpha from the last visible frame, while t already includes the frame in which
            // it ended.
            if (!zone->gameObject().activeSelf()) break;
            const float alpha = zone->sr->color.a;
            // With a life of 4, alpha has to be exactly 1 until t = 2.98. From there it follows
            // life - t, so about 0.5 at 3.5 seconds. The margin of 0.02 keeps rounding in t from
            // demanding full opacity in the first fading frame.
            if (t < life - 1 - 0.02f) {
                ASSERT_EQ(alpha, 1) << "opaque until its last second, at " << t;
            } else {
                EXPECT_LE(alpha, lastAlpha + 1e-6f);
                EXPECT_NEAR(alpha, life - t, 0.03f);
            }
            lastAlpha = alpha;
        }
        EXPECT_LT(lastAlpha, 0.05f) << "faded out";
        EXPECT_NEAR(t, life, 0.05f);
        // Lives come in whole seconds: a zone that ended at 4.5 would fail here even if its own
        // cntLiftTime agreed.
        EXPECT_TRUE(std::fabs(t - 4) < 0.05f || std::fabs(t - 5) < 0.05f) << t;
        lives.insert(static_cast<int>(std::lround(t)));
    }
    EXPECT_EQ(lives, (std::set<int>{4, 5}));
}

TEST_F(ColdAndWetTest, FrozenLavaSetsIntoAnUprightStoneBlockWherePlaced) {
    // By a freezing zone laid over it, and by the frost of ice beside it.
    for (T freezer : {T::FreezeZone, T::Ice}) {
        // Both freezers use the same spot, so the stone of the first round has to go before the
        // second counts exactly one.
        dust->ClearAll();
        const Vec2 at{0.3f, 1};
        // The lava is turned by 30 degrees so that the later check for an angle of 0 can tell a
        // fresh upright block from one that took over the lava's rotation.
        GameObject* lava = Spawn(T::Lava, at, 30);
        ASSERT_NE(lava->GetComponent<LavaElement>(), nullptr);
        Spawn(freezer, at + Vec2{0, freezer == T::Ice ? 0.12f : 0.2f});
        // WaitUntil gives -1 when its limit runs out, so a result above 0 means that the lava went
        // within two seconds.
        ASSERT_GT(WaitUntil([&] { return !lava->activeSelf(); }, 2), 0) << static_cast<int>(freezer);
        std::vector<BaseDotElement*> stones = Live(T::Stone);
        ASSERT_EQ(stones.size(), 1u);
        EXPECT_LT((stones[0]->transform().position().xy() - at).Length(), 1e-4f);
        EXPECT_NEAR(stones[0]->transform().eulerAngles().z, 0, 1e-3f) << "not turned like the lava was";
        EXPECT_TRUE(Live(T::Lava).empty());
    }
}

TEST_F(ColdAndWetTest, EachSourceCallsTheContractsOfWhatItReachesInOrder) {
    // Each row puts a source and a probe at fixed places and lists the calls the probe must
    // receive first. The offsets choose the way of reaching it: the ice that acts by overlap sits
    // on the probe, while the ice that acts by particles is 0.15 above it.
    const struct {
        const char* what;
        T source;
        Vec2 sourceAt, probeAt, probeSize;
        bool isProbeFalling;
        std::vector<std::string> first;  // the first calls, in order
    } cases[] = {
        {"flame particles",
         T::Fire,
         {0, 1},
         {0, 1.25f},
         {0.6f, 0.1f},
         false,
         {"StartExplode(0)", "Fire(-1)"}},
        {"inferno particles",
         T::InfernoFire,
         {0, 1},
         {0, 1.4f},
         {0.6f, 0.1f},
         false,
         {"StartExplode(0)", "Fire(-1)"}},
        {"ice particles", T::Ice, {0, 1.15f}, {0, 1}, {0.6f, 0.1f}, false, {"Freeze(true)", "StopFire"}},
        {"ice overlap", T::Ice, {0, 1}, {0, 1}, {0.1f, 0.1f}, false, {"Freeze(true)", "StopFire"}},
        {"snow particles", T::Snow, {0, 1.3f}, {0, 1}, {0.8f, 0.1f}, false, {"StopFire", "StopFire"}},
        {"freezing zone", T::FreezeZone, {0, 1}, {0.2f, 1}, {0.1f, 0.1f}, false, {"Freeze(true)"}},
        {"lava contact", T::Lava, {0, 1}, {0, 1.12f}, {0.08f, 0.08f}, true, {"StartExplode(0)", "Fire(-1)"}},
    };
    for (const auto& c : cases) {
        dust->ClearAll();
        GameObject* source = Spawn(c.source, c.sourceAt);
        // Lava keeps the body type of its template. Its row is the one with a dynamic probe, which
        // starts 0.12 above it and has to make contact by falling.
        if (auto* e = source->GetComponent<BaseDotElement>(); e && e->rb && c.source != T::Lava)
            e->rb->SetBodyType(engine::BodyType::Kinematic);  // held where it is put
        Probe* probe = MakeProbe(c.probeAt, c.probeSize, c.isProbeFalling);
        // Several calls can arrive in one tick, so the wait is for at least the expected number
        // and the comparison below takes just the leading ones.
        ASSERT_GT(WaitUntil([&] { return probe->calls.size() >= c.first.size(); }, 1.5f), 0) << c.what;
        const std::vector<std::string> first(probe->calls.begin(),
                                             probe->calls.begin() + static_cast<long>(c.first.size()));
        EXPECT_EQ(first, c.first) << c.what;
        // Later calls may repeat the listed ones but may not add a new kind. A Freeze(false) from
        // the ice, for instance, would fail here.
        for (const std::string& call : probe->calls) {
            bool isExpected = false;
            for (const std::string& e : c.first) isExpected = isExpected || e == call;
            EXPECT_TRUE(isExpected) << c.what << " also called " << call;
        }
        // The probe was not adopted into the world as spawned elements are, so it is destroyed by
        // hand before the next row places its own.
        Destroy(&probe->gameObject());
        Tick();
    }
}

TEST_F(ColdAndWetTest, SnowOnBurningCoalOnlyChangesItsFlameWhileIcePutsItOut) {
    for (T cold : {T::Snow, T::Ice}) {
        dust->ClearAll();
        const Vec2 at{0, 1};
        auto* coal = SpawnAs<CoalElement>(T::Coal, at);
        // The short burning time is set before the coal is lit. Both branches wait up to four
        // seconds to learn whether it burns out or stays.
        coal->timeFire = 4;
        coal->Fire(-1);
        Tick();
        ASSERT_NE(coal->Flame(), nullptr);
        // The reference is taken to this one flame, so that its end can be told from the coal
        // having a newer flame. It is tested for being gone as well as for being inactive.
        const engine::ObjectRef first(&coal->Flame()->gameObject());
        Spawn(cold, at + Vec2{0, cold == T::Snow ? 0.35f : 0.15f});
        GameObject* lava = Spawn(T::Lava, at + Vec2{0.2f, 0});  // beside it, under the same cold
        if (cold == T::Snow) {
            ASSERT_GT(WaitUntil([&] { return !first || !first->activeSelf(); }, 2), 0);
            EXPECT_TRUE(coal->isFiring) << "snow does not put coal out";
            Tick();
            EXPECT_TRUE(coal->Flame()) << "a new flame on the next frame";
            EXPECT_GT(WaitUntil([&] { return !coal->gameObject().activeSelf(); }, 4), 0)
                << "it still burns out";
            EXPECT_EQ(Live(T::Ash).size(), 1u);
            EXPECT_TRUE(lava->activeSelf()) << "snow freezes nothing";
        } else {
            ASSERT_GT(WaitUntil([&] { return !coal->isFiring; }, 2), 0);
            EXPECT_FALSE(coal->Flame());
            // Four seconds match timeFire: a coal that was still burning unseen would have burnt
            // out by the end of this wait.
            Wait(4);
            EXPECT_TRUE(coal->gameObject().activeSelf()) << "put out, it stays";
            EXPECT_FALSE(lava->activeSelf()) << "ice freezes the lava";
        }
    }
}

}  // namespace
}  // namespace elementtest
