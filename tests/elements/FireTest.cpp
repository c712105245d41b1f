// Flames, the inferno fire and the combustibles, driven by real contacts and particles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "core/GameConfig.h"
#include "core/IWorldRegistry.h"
#include "elements/CoalElement.h"
#include "elements/FireElement.h"
#include "elements/InfernoFireElement.h"
#include "elements/SawDustElement.h"
#include "elements/WoodElement.h"
#include "engine/ObjectId.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/elements/ElementTestSupport.h"

namespace elementtest {
namespace {

using FireTest = ElementFixture;

// The three times cover a plain flame, one told to burn 2 s and one told to burn until stopped.
// Each runs twice: the first use ends back in the pool, so the second spawn can take the same
// object and would show any state left over from the first.
TEST_F(FireTest, AFlameBurnsItsStartLifetimeAGivenTimeOrUntilStoppedAlsoWhenReused) {
    // -2 stands for a plain flame (no Fire call); how long it keeps emitting, first use and reuse.
    for (float time : {-2.0f, 2.0f, -1.0f})
        for (int use = 0; use < 2; ++use) {
            auto* flame = Spawn(T::Fire, {0, 1})->GetComponent<FireElement>();
            flame->Anchor();
            if (time != -2) flame->Fire(time);
            const float cycle = flame->particle->duration, d = flame->deltaLifetime;
            // The burning time may vary by `d` either way, so `lo` is its lower end and `lo + 2 *
            // d` its upper end. For a time of 2 that is 2 - d to 2 + d, and emission may run on to
            // the end of a particle cycle, hence the added `cycle`. The until-stopped case does
            // not use `lo`.
            const float lo = (time == -2 ? flame->particle->startLifetimeConstant() : time) - d;
            if (time == -1) {
                Wait(5);
                EXPECT_TRUE(flame->particle->isEmitting()) << "burns on until stopped";
                flame->StopFire();
                // `WaitUntil` gives the seconds that passed until the condition held, so a result
                // above 0 means it came true in time. Stopping lets the current cycle finish,
                // which is why a whole cycle is allowed.
                EXPECT_GT(WaitUntil([&] { return !flame->particle->isEmitting(); }, cycle + 0.05f), 0);
            } else {
                // The limit lies about a second past the latest allowed end, so a flame that stops
                // late is still measured and fails on its actual time.
                const float out =
                    WaitUntil([&] { return !flame->particle->isEmitting(); }, lo + 2 * d + cycle + 1);
                EXPECT_GE(out, lo - 0.05f) << time << " use " << use;
                EXPECT_LE(out, lo + 2 * d + cycle + 0.05f) << time << " use " << use;
            }
            // Emission ends before the object does, since particles already in the air live on.
            // Waiting for the object to go inactive also makes it available to the next use.
            EXPECT_GT(WaitUntil([&] { return !flame->gameObject().activeSelf(); }, 2), 0)
                << "then it goes back";
        }
}

TEST_F(FireTest, CoalTouchedByAFlameBurnsFourOrFiveSecondsAndLeavesOneAsh) {
    std::set<int> durations;
    for (int i = 0; i < 8; ++i) {
        // Eight trials on a grid of four columns and two rows: i = 5 gives x = -1.5 + 0.4 = -1.1
        // and y = 1 + 1 = 2.
        const Vec2 at{-1.5f + 0.4f * static_cast<float>(i % 4), 1.0f + static_cast<float>(i / 4)};
        auto* coal = SpawnAs<CoalElement>(T::Coal, at);
        ASSERT_NE(coal, nullptr);
        coal->timeFire = 5;
        FlameAbove(at);
        const float lit = WaitUntil([&] { return coal->isFiring; }, 1);
        ASSERT_GT(lit, 0) << "the flame's particles light it";
        EXPECT_TRUE(WaitUntil([&] { return coal->Flame() != nullptr; }, 0.1f) > 0)
            << "with a flame of its own";
        const float burnt = WaitUntil([&] { return !coal->gameObject().activeSelf(); }, 6);
        ASSERT_GT(burnt, 0);
        // Checked before rounding, so that a burn of 4.3 s fails here and does not slip into the
        // set as a 4.
        EXPECT_TRUE(std::fabs(burnt - 4) < 0.05f || std::fabs(burnt - 5) < 0.05f) << burnt;
        durations.insert(static_cast<int>(std::lround(burnt)));
        std::vector<BaseDotElement*> ash = Live(T::Ash);
        ASSERT_EQ(ash.size(), 1u);
        EXPECT_LT((ash[0]->transform().position().xy() - at).Length(), 0.02f);
        EXPECT_EQ(ash[0]->transform().parent(), &dust->transform());
        // Read while the ash is alive. The two waits add up to its whole life plus 0.1 s, so the
        // first looks at it halfway and the second just after its end.
        const float ashLife = ash[0]->lifeTime;
        Wait(ashLife * 0.5f);
        EXPECT_LT(ash[0]->transform().position().y, at.y - 0.02f) << "the ash falls away";
        Wait(ashLife * 0.5f + 0.1f);
        EXPECT_TRUE(Live(T::Ash).empty());
        // Removes whatever the trial left, so that the next one again finds exactly one ash.
        dust->ClearAll();
    }
    EXPECT_EQ(durations, (std::set<int>{4, 5})) << "both lengths come up";
}

TEST_F(FireTest, IceParticlesPutBurningCoalOutAndASecondFlameLightsItAfresh) {
    const Vec2 at{0, 1};
    auto* coal = SpawnAs<CoalElement>(T::Coal, at);
    coal->timeFire = 5;
    FlameAbove(at);
    ASSERT_GT(WaitUntil([&] { return coal->Flame() != nullptr; }, 1), 0);
    // Lets the burning time run down far enough to tell a fresh one from the rest of the old. A
    // burn lasts 4 or 5 s, so even a 5 s burn followed by a 4 s one leaves about 3 against 4,
    // clear of the 0.5 s margin used at the end.
    Wait(2);
    // Kept in a local because the coal lets go of its flame when it is put out, and the flame
    // itself is checked after that.
    FireElement* flame = coal->Flame();
    ASSERT_NE(flame, nullptr);
    const float left = coal->cntDelayFiring;
    GameObject* ice = Spawn(T::Ice, at + Vec2{0, 0.12f});
    ASSERT_GT(WaitUntil([&] { return !coal->isFiring; }, 1), 0) << "the frost reaches it";
    EXPECT_FALSE(coal->Flame());
    EXPECT_FALSE(flame->gameObject().activeSelf()) << "its flame went back to the pool";
    Tick(5);
    EXPECT_FALSE(coal->Flame()) << "a coal put out lights no new flame";
    // The ice has to be gone before the coal is lit again, or its frost could put out the second
    // fire as well.
    ASSERT_GT(WaitUntil([&] { return !ice->activeSelf(); }, 12), 0) << "the ice runs out";
    EXPECT_TRUE(coal->gameObject().activeSelf());
    FlameAbove(at);
    ASSERT_GT(WaitUntil([&] { return coal->isFiring; }, 1), 0);
    EXPECT_GT(coal->cntDelayFiring, left + 0.5f) << "a fresh burning time, not the rest of the old one";
}

// Clearing the world while wood burns hands the flame over: it moves from the block to the dust
// object, leaves the registry and burns on alone for a moment. The test follows that one flame
// through the clear and times its end.
TEST_F(FireTest, BurningWoodCarriesItsFlameAndWhenClearedLeavesItBurningAboutOneSecond) {
    const Vec2 at{0, 1};
    auto* wood = SpawnAs<WoodElement>(T::Wood, at);
    FlameAbove(at);
    ASSERT_GT(WaitUntil([&] { return wood->Flame() != nullptr; }, 1), 0);
    Wait(1);
    FireElement* flame = wood->Flame();
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->transform().parent(), &wood->transform()) << "the flame rides on the block";
    // The flame that lit it dies out by itself meanwhile.
    ASSERT_GT(WaitUntil([&] { return Live(T::Fire).size() == 1; }, 3), 0);
    // Taken before the clear, to show that changing the parent does not shift the flame in the
    // world.
    const Vec2 where = flame->transform().position().xy();

    dust->ClearAll();
    EXPECT_FALSE(wood->gameObject().activeSelf());
    EXPECT_TRUE(flame->gameObject().activeSelf()) << "the clear leaves the handed-over flame";
    EXPECT_EQ(flame->transform().parent(), &dust->transform());
    EXPECT_TRUE(flame->isLooping());
    EXPECT_EQ(flame->baseDotElementData, nullptr) << "no longer part of the world: nothing to save";
    // The registry is empty although the flame is still active, so it no longer counts as an
    // element of the world.
    EXPECT_EQ(dust->registry().listObject().size(), 0u);
    dust->ClearAll();  // a second clear does not cut it short either
    Wait(0.7f);
    EXPECT_TRUE(flame->gameObject().activeSelf());
    EXPECT_LT((flame->transform().position().xy() - where).Length(), 1e-3f) << "it stays where the block was";
    // About one second more: 1 ± deltaLifetime of looping, then the last cycle and its particles.
    const float tail = flame->particle->duration + flame->particle->startLifetimeConstant();
    // This wait starts 0.7 s after the clear, so the 0.7 is added back before comparing with the
    // limit.
    const float gone = WaitUntil([&] { return !flame->gameObject().activeSelf(); }, 3);
    ASSERT_GT(gone, 0);
    EXPECT_LT(gone + 0.7f, 1 + flame->deltaLifetime + tail + 0.1f);
    EXPECT_TRUE(Live(T::Ash).empty()) << "cleared, not burnt out";
}

TEST_F(FireTest, SawdustMakesAFlameEveryTenthOfASecondAndVanishesWithoutAsh) {
    // Lit by touching something burning, and by a flame's particles alone.
    for (bool isByParticles : {false, true}) {
        dust->ClearAll();
        Spawn(T::Stone, {0, 0.95f});
        auto* grain = SpawnAs<SawDustElement>(T::SawDust, {0, 1.05f});
        grain->timeFire = 1;
        // A handle stands for one use of a pooled object. In the particle case it keeps the
        // lighting flame out of the count; in the touch case it stays empty, as no flame element
        // lights the grain.
        engine::ObjectRef igniter;
        if (isByParticles) {
            grain->rb->SetBodyType(engine::BodyType::Static);  // hung in the air, out of the flame's reach
            grain->transform().SetPosition({0, 1.28f, 0});
            igniter = Spawn(T::Fire, {0, 1.1f});
        } else {
            MakeProbe({0.3f, 0.95f}, {0.1f, 0.1f}, false, "fire");  // no particles: only its touch
            grain->transform().SetPosition({0.3f, 1.1f, 0});
        }
        ASSERT_GT(WaitUntil([&] { return grain->isFiring; }, 2), 0) << isByParticles;
        // Every flame use seen while the grain burns (each flame outlives the 0.1 s to the next).
        std::vector<engine::ObjectRef> seen;
        const float gone = WaitUntil(
            [&] {
                for (BaseDotElement* e : Live(T::Fire)) {
                    // Uses are compared, not pointers: a flame that went back to the pool and came
                    // out again during the burn counts as a second flame, as it should.
                    const engine::ObjectRef use(&e->gameObject());
                    if (use != igniter && std::find(seen.begin(), seen.end(), use) == seen.end())
                        seen.push_back(use);
                }
                return !grain->gameObject().activeSelf();
            },
            2);
        ASSERT_GT(gone, 0);
        // A burn of about 1 s with a flame each 0.1 s makes about ten; 8 to 13 leaves room for a
        // shorter or longer burn and for the frames at its ends.
        EXPECT_GE(seen.size(), 8u) << isByParticles;
        EXPECT_LE(seen.size(), 13u) << isByParticles;
        EXPECT_TRUE(Live(T::Ash).empty());
    }
}

TEST_F(FireTest, TheWorldCountsItsFlamesUntilTheyLeaveIt) {
    const IWorldRegistry& world = dust->registry();
    GameObject* a = Spawn(T::Fire, {-1, 1});
    Spawn(T::Fire, {0, 1});
    EXPECT_EQ(world.cnt_flame_element(), 2);
    ObjectPool::Return(a);
    EXPECT_EQ(world.cnt_flame_element(), 1);
    // A burning block's flame outlives the clear by about a second, out of the world already.
    auto* wood = SpawnAs<WoodElement>(T::Wood, {1, 1});
    // Lit directly, without a second flame element, so the count rises only by the block's own
    // flame: 1 + 1 = 2.
    wood->Fire();
    ASSERT_GT(WaitUntil([&] { return static_cast<bool>(wood->fire); }, 0.2f), 0);
    EXPECT_EQ(world.cnt_flame_element(), 2);
    dust->ClearAll();
    // The handed-over flame is still active while the count is already 0. When it finally goes
    // back to its pool the count must stay 0; taking it off a second time would give -1.
    EXPECT_EQ(Live(T::Fire).size(), 1u);
    EXPECT_EQ(world.cnt_flame_element(), 0);
    ASSERT_GT(WaitUntil([&] { return Live(T::Fire).empty(); }, 3), 0);
    EXPECT_EQ(world.cnt_flame_element(), 0);
}

TEST_F(FireTest, AtTheFlameLimitWhatBurnsMakesNoNewFlameAndStillBurnsOut) {
    Spawn(T::Stone, {0, 0.95f});
    MakeProbe({0.3f, 0.95f}, {0.1f, 0.1f}, false, "fire");  // lights by touch, makes no flame itself
    auto* grain = SpawnAs<SawDustElement>(T::SawDust, {0.3f, 1.1f});
    grain->timeFire = 1;
    auto* wood = SpawnAs<WoodElement>(T::Wood, {-1, 1});
    // The limit stands for that many flames burning elsewhere.
    dust->registry().ChangeCount(T::Fire, GameConfig::LIMIT_FLAME_ELEMENT);
    wood->Fire();
    ASSERT_GT(WaitUntil([&] { return grain->isFiring; }, 1), 0);
    // Once set it stays set, so a flame that lived for only part of the burn is noticed too.
    bool isFlameSeen = false;
    const float gone = WaitUntil(
        [&] {
            isFlameSeen = isFlameSeen || !Live(T::Fire).empty();
            return !grain->gameObject().activeSelf();
        },
        2);
    EXPECT_GT(gone, 0.75f) << "the grain burns its time";
    EXPECT_FALSE(isFlameSeen);
    // Burning and having a flame are separate states: at the limit the block burns with an empty
    // `fire`, and it gets a flame as soon as there is room. The count then ends at limit - 1 + 1,
    // the limit again.
    EXPECT_TRUE(wood->isFiring);
    EXPECT_FALSE(wood->fire);
    // One flame fewer elsewhere, and the block has its own again.
    dust->registry().ChangeCount(T::Fire, -1);
    ASSERT_GT(WaitUntil([&] { return static_cast<bool>(wood->fire); }, 0.1f), 0);
    EXPECT_EQ(Live(T::Fire).size(), 1u);
    EXPECT_EQ(dust->registry().cnt_flame_element(), GameConfig::LIMIT_FLAME_ELEMENT);
}

TEST_F(FireTest, TheInfernoFireBlazesRestsThreeSecondsAndBlazesAgainUntilIceTakesIt) {
    // Placed standing, as painting does: its flames still rise.
    auto* inferno = Spawn(T::InfernoFire, {0, 1}, {-90, 0, 0})->GetComponent<InfernoFireElement>();
    ASSERT_NE(inferno, nullptr);
    inferno->rb->SetBodyType(engine::BodyType::Static);  // held in the air
    engine::ParticleSystem* own = inferno->listParticle.front();
    Wait(0.5f);
    // The sum over the particles must exceed 0.2 for each of them, so their mean upward speed is
    // above 0.2. With no particles the check is 0 > 0 and fails, so it also proves that there are
    // some.
    float rising = 0;
    for (int i = 0; i < own->particleCount(); ++i) rising += own->particles()[i].velocity.y;
    EXPECT_GT(rising, 0.2f * static_cast<float>(own->particleCount()));
    const float blaze = own->startLifetimeConstant() + inferno->deltaLifetime;
    for (int cycle = 0; cycle < 2; ++cycle) {
        const float dark = WaitUntil([&] { return !own->isEmitting(); }, blaze + 1);
        ASSERT_GT(dark, 0);
        // The first blaze was already half a second old when the timing began. Only the second is
        // timed from its start, right after the rest, and can be compared with the full length.
        if (cycle > 0) {
            EXPECT_NEAR(dark, blaze, 0.05f);
        }
        const float again = WaitUntil([&] { return own->isEmitting(); }, 4);
        EXPECT_NEAR(again, inferno->delayActiveTime, 0.05f);
    }
    Spawn(T::Ice, {0.05f, 1.45f});
    EXPECT_GT(WaitUntil([&] { return !inferno->gameObject().activeSelf(); }, 2), 0);
}

TEST_F(FireTest, AFlamesParticlesSetOffBombsAtOnceBurnWhatBurnsAndDieOnIce) {
    GameObject* flame = Spawn(T::Fire, {0, 1});
    flame->GetComponent<FireElement>()->Anchor();  // held in place under the things it reaches
    Probe* above = MakeProbe({0, 1.2f}, {0.6f, 0.1f});
    const float reached = WaitUntil([&] { return !above->calls.empty(); }, 1);
    ASSERT_GT(reached, 0);
    EXPECT_LT(reached, 0.5f);
    // The order matters as well as the calls: the explosion is asked for first, then the burning,
    // with -1 as the time that means until stopped.
    ASSERT_GE(above->calls.size(), 2u);
    EXPECT_EQ(above->calls[0], "StartExplode(0)") << "no delay";
    EXPECT_EQ(above->calls[1], "Fire(-1)");
    // The ice probe sits just behind the first one, so removing the first opens the way for the
    // particles to reach it.
    MakeProbe({0, 1.25f}, {0.6f, 0.1f}, false, "ice");
    Destroy(&above->gameObject());
    EXPECT_GT(WaitUntil([&] { return !flame->activeSelf(); }, 1), 0) << "put out and gone at once";
}

TEST_F(FireTest, BurntBlocksAndCloudsLeaveNothingWhenTheLooseMaterialIsAtItsLimit) {
    const struct {
        T type;
        T leaves;
    } cases[] = {{T::Coal, T::Ash}, {T::Wood, T::Ash}, {T::Vapor, T::Water}};
    for (auto c : cases)
        for (bool isAtLimit : {false, true}) {
            dust->ClearAll();
            GameObject* g = Spawn(c.type, {0, 1});
            // Shortens the burn to keep the wait brief. Vapor has neither component and is not lit
            // below; it turns to water by itself.
            if (auto* coal = g->GetComponent<CoalElement>()) coal->timeFire = 1;
            if (auto* wood = g->GetComponent<WoodElement>()) wood->timeFire = 1;
            if (c.type != T::Vapor) FlameAbove({0, 1});
            // As if 700 other grains lay about once this one is gone.
            const int others = isAtLimit ? GameConfig::LIMIT_DOT_ELEMENT - (c.type == T::Vapor ? 1 : 0) : 0;
            // Only the registry's count is raised and no stones are made. At the limit, coal and
            // wood get the whole limit added and vapor one less; otherwise 0 is added and the
            // remains must appear.
            dust->registry().ChangeCount(T::Stone, others);
            ASSERT_GT(WaitUntil([&] { return !g->activeSelf(); }, 8), 0);
            EXPECT_EQ(Live(c.leaves).size(), isAtLimit ? 0u : 1u)
                << static_cast<int>(c.type) << " " << isAtLimit;
            // Takes off exactly what was added, so that the false count does not carry over into
            // the next round.
            dust->registry().ChangeCount(T::Stone, -others);
        }
}

}  // namespace
}  // namespace elementtest
