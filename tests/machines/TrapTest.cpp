// The traps: the thorn wheel's endless bounce and what it does to what it hits, the bear trap on a
// walker, the freeze trap's step and reach, and the spring's throw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/IBomb.h"
#include "engine/Scene.h"
#include "machines/BearTrap.h"
#include "machines/FreezeTrap.h"
#include "machines/SpringElement.h"
#include "machines/ThornWheel.h"
#include "tests/machines/MachineTestSupport.h"

namespace machinetest {
namespace {

using TrapTest = MachineFixture;

// Each wheel starts straight above one object, at x -1.5, 0 and 1.5, so its first contact is with
// that object. The three outcomes can then be checked independently after a single run.
TEST_F(TrapTest, AThornWheelBouncesOnKeepingItsSpeedAndHurtsSetsOffOrKnocksAwayWhatItHits) {
    // Dropped on a target, a bomb and a grain of sand laid on a stone shelf.
    Target* target = MakeTarget({-1.5f, Floor() + 0.5f}, {0.3f, 0.1f});
    GameObject* bomb = Spawn(T::Bomb, {0, Floor() + 0.2f});
    GameObject* sand = Spawn(T::Sand, {1.5f, Floor() + 0.05f});
    std::vector<ThornWheel*> wheels;
    for (float x : {-1.5f, 0.0f, 1.5f}) {
        wheels.push_back(SpawnAs<ThornWheel>(T::ThornWheel, {x, Floor() + 1.3f}));
        ASSERT_NE(wheels.back(), nullptr);
        wheels.back()->rb_thornWheel->SetVelocity({0, -3});
    }
    // The count is taken before time runs, so the later comparison sees only blasts that the
    // falling wheels can have caused.
    const int64_t blasts = BlastWave::cntBlasts;
    // One second is enough for the fall but too short for the bomb's own fuse, which the trigger
    // tests expect no sooner than about 3 s after placing. A blast in this second therefore comes
    // from the wheel.
    Wait(1);
    EXPECT_EQ(target->damage, std::vector<float>{ThornWheel::DAMAGE}) << "one hit, one bounce off it";
    EXPECT_TRUE(IsGone(bomb) && BlastWave::cntBlasts > blasts) << "the bomb went off";
    // Either state passes, because the grain may still be falling away or may already have left
    // the scene.
    EXPECT_TRUE(sand->GetComponent<BaseDotElement>()->startDespawn || IsGone(sand)) << "the sand falls away";
    // Inside the walls it goes on for good, never at rest.
    float slowest = 1e9f;
    ThornWheel* wheel = wheels[2];
    for (int frame = 0; frame < 600; ++frame) {
        Tick();
        const float v = wheel->rb_thornWheel->velocity().Length();
        // The lowest speed is kept, not the last one, so a single frame near rest fails the test.
        // The first 61 frames are left out, which leaves frames 61 to 599 as samples.
        if (frame > 60) slowest = std::min(slowest, v);
    }
    EXPECT_TRUE(wheel->gameObject().activeInHierarchy());
    EXPECT_GT(slowest, 0.05f);
}

TEST_F(TrapTest, ABearTrapLiesSetOnTheGroundAndCatchesTheFirstWalkerOnly) {
    auto* trap = SpawnAs<BearTrap>(T::BearTrap, {1.0f, Floor() + 0.3f});
    ASSERT_NE(trap, nullptr);
    Wait(1);
    EXPECT_TRUE(trap->col->isTrigger()) << "set";
    // The height is read after the trap has settled, so the later comparison shows whether
    // catching a walker moved it.
    const float lyingY = trap->transform().position().y;
    HumanController* first = StandingHuman(T::Human1, 0, 0.3f);
    ASSERT_NE(first, nullptr);
    // The walkers start on opposite sides of the trap at x = 1, this one at 0 and the next at 2.2,
    // so they are given opposite facings.
    first->Flip(true);
    const float health = first->health();
    // WaitUntil returns a negative time when its limit passes, so a walker that never reaches the
    // trap stops the test here.
    ASSERT_GT(WaitUntil([&] { return trap->active; }, 8), 0) << "it walks into the trap";
    EXPECT_FLOAT_EQ(first->health(), health - BearTrap::DAMAGE);
    EXPECT_NEAR(trap->transform().position().y, lyingY, 0.01f) << "the trap stays where it lay";
    // A second walker from the other side passes over the sprung trap unharmed by it.
    HumanController* second = StandingHuman(T::Human1, 2.2f, 0.3f);
    ASSERT_NE(second, nullptr);
    second->Flip(false);
    const float secondHealth = second->health();
    Wait(4);
    EXPECT_FLOAT_EQ(second->health(), secondHealth);
}

TEST_F(TrapTest, AFreezeTrapGoesOffOnlyWhenALimbStepsNearItsCentreAndFreezesWhatIsWithinReach) {
    struct StepCase {
        const char* what;
        Vec2 limbSize;  // a tall limb's centre stays far from the trap's
        bool isOff;
    };
    for (const StepCase c : {StepCase{"near the centre", {0.1f, 0.1f}, true},
                             StepCase{"a tall limb", {0.1f, 1.2f}, false}}) {
        SCOPED_TRACE(c.what);
        auto* trap = SpawnAs<FreezeTrap>(T::FreezeTrap, {0, Floor() + 0.2f});
        ASSERT_NE(trap, nullptr);
        Wait(1);
        // The trap is dropped from 0.2 above the floor, so its position is taken after the fall
        // and the probes are laid out around where it really lies.
        const Vec2 at{trap->transform().position().x, trap->transform().position().y};
        // This probe is about 0.85 from the trap (0.8 across, 0.3 up) and the next about 1.33, so
        // the expected reach lies between the two.
        elementtest::Probe* near = MakeProbe(at + Vec2{0.8f, 0.3f});
        elementtest::Probe* far = MakeProbe(at + Vec2{-1.3f, 0.3f});
        // Both limbs start with their lower edge 0.3 above the trap and differ in where their
        // centre is: 0.35 above it for the short limb, 0.9 for the tall one.
        MakeProbe(at + Vec2{0, 0.3f + c.limbSize.y / 2}, c.limbSize, true, "bodyPart");
        Wait(1);
        EXPECT_EQ(IsGone(&trap->gameObject()), c.isOff);
        EXPECT_EQ(near->calls, c.isOff ? std::vector<std::string>{"Freeze(true)"} : std::vector<std::string>{});
        EXPECT_TRUE(far->calls.empty());
        dust->ClearAll();
        // The probes of this round are removed by name, otherwise they would still stand around
        // the trap of the next round.
        engine::Scene::Current().ForEachObject([](GameObject& g) {
            if (g.name() == "probe") engine::Destroy(&g);
        });
        Tick();
    }
}

TEST_F(TrapTest, ASpringThrowsTheRagdollStandingOnItAndIsGoneWithinTwoSeconds) {
    auto* spring = SpawnAs<SpringElement>(T::Spring, {0, Floor() + 0.25f});
    ASSERT_NE(spring, nullptr);
    Wait(0.5f);
    HumanController* h = SpawnHuman(T::Human1, {0, Floor() + 2.2f});
    ASSERT_NE(h, nullptr);
    ASSERT_GT(WaitUntil([&] { return spring->springOn; }, 3), 0) << "it lands on the spring";
    // The height is taken in the frame the spring fires, so the rise measured below is the throw
    // itself and not the drop from 2.2.
    const float y = h->rigiBody->position().y;
    float highest = y;
    // The condition also records the peak each time it is checked, so the height is followed up to
    // the moment the spring disappears.
    const float gone = WaitUntil([&] {
        highest = std::max(highest, h->rigiBody->position().y);
        return IsGone(&spring->gameObject());
    }, 2.5f);
    EXPECT_GT(highest, y + 1) << "thrown into the air";
    // A timeout gives a negative time and fails here. The 2.5 s limit lies beyond the upper bound,
    // so a spring that goes late is reported with its real time.
    EXPECT_GE(gone, 1 - 0.05f);
    EXPECT_LE(gone, 2 + 0.05f);
    EXPECT_TRUE(IsFinite(*h));
}

}  // namespace
}  // namespace machinetest
