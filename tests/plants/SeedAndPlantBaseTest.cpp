// Seeds turning into plants and the reactions every plant shares, through real contacts.
#include <gtest/gtest.h>

#include "core/IWorldRegistry.h"
#include "plants/BaseSeedElement.h"
#include "plants/GrassElement.h"
#include "tests/elements/ElementTestSupport.h"

namespace elementtest {
namespace {

using SeedTest = ElementFixture;

// The soil contact drives the seed's timer, so the test makes the seed land twice and times only
// the second stay. The plant must then take over both the seed's place and its entry in the
// registry.
TEST_F(SeedTest, ASeedOnSoilGrowsAfterItsTimeAndLeavingTheSoilStartsTheTimeAgain) {
    MakeProbe({0, 1}, {0.6f, 0.1f}, false, "soil");
    auto* seed = SpawnAs<BaseSeedElement>(T::SeedGrass, {0, 1.2f});
    ASSERT_NE(seed, nullptr);
    EXPECT_EQ(dust->registry().CountOf(T::Grass), 1) << "a seed counts as its plant";
    ASSERT_GT(WaitUntil([&] { return seed->isCollideSoil; }, 1), 0);
    const float grow = seed->growUpTime;
    // Lifted off the soil before its time, the seed forgets the time it lay there.
    Wait(grow * 0.6f);
    // The upward push comes after 60% of the time. If the seed remembered that, it would sprout
    // after the remaining 40% instead of the full time measured below.
    seed->rb->SetVelocity({0, 2.5f});
    ASSERT_GT(WaitUntil([&] { return !seed->isCollideSoil; }, 0.3f), 0);
    ASSERT_GT(WaitUntil([&] { return seed->isCollideSoil; }, 2), 0) << "it lands again";
    const float grown = WaitUntil([&] { return !seed->gameObject().activeSelf(); }, grow + 1);
    EXPECT_NEAR(grown, grow, 0.05f) << "the full time from the second landing";
    std::vector<BaseDotElement*> grass = Live(T::Grass);
    ASSERT_EQ(grass.size(), 1u);
    EXPECT_LT((grass[0]->transform().position() - seed->transform().position()).Length(), 0.001f);
    // Still one: the seed's entry goes as the grass's is added, so the plant is never counted
    // twice.
    EXPECT_EQ(dust->registry().CountOf(T::Grass), 1);
}

TEST_F(SeedTest, ASeedDrinksWaterBeforeItTouchesStoneAndGrowsWithTheNextGrainAfter) {
    MakeProbe({0, 1}, {0.4f, 0.1f});
    auto* seed = SpawnAs<BaseSeedElement>(T::SeedTree, {0, 1.1f});
    // Three grains are set as the need so that the seed can have enough water while the other
    // condition, touching stone or an edge, is still missing.
    seed->totalWaterNeedGrow = 3;
    Wait(0.5f);
    auto pour = [&] {
        GameObject* water = Spawn(T::Water, seed->transform().position().xy() + Vec2{0, 0.25f});
        return WaitUntil([&] { return !water->activeSelf(); }, 1) > 0;
    };
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(pour()) << "every grain is drunk, " << i;
    EXPECT_EQ(seed->cntWater, 3);
    EXPECT_TRUE(seed->gameObject().activeSelf()) << "no stone or edge touched yet";
    // The stone is put beside the seed where it lies now, so the contact comes without moving the
    // seed.
    MakeProbe(seed->transform().position().xy() + Vec2{0.06f, 0}, {0.06f, 0.06f}, false, "stone");
    ASSERT_GT(WaitUntil([&] { return seed->isTriggerPlatform; }, 0.5f), 0);
    EXPECT_TRUE(seed->gameObject().activeSelf()) << "touching stone alone grows nothing";
    // Both conditions hold already, but they are only looked at when a grain is drunk, so it takes
    // this fourth one to make the tree.
    ASSERT_TRUE(pour());
    EXPECT_FALSE(seed->gameObject().activeSelf());
    EXPECT_EQ(Live(T::Tree).size(), 1u);
}

TEST_F(SeedTest, FireLeavesOneAshAndAcidOrToxicLiquidDestroyTheSeedAndStay) {
    struct Case {
        T touch;
        size_t ash;
    };
    // Each case names what touches the seed and how many ashes must be left: one for fire, none
    // for the two liquids.
    for (const Case& c : {Case{T::Fire, 1}, Case{T::Acid, 0}, Case{T::Toxic, 0}}) {
        MakeProbe({0, 1}, {0.4f, 0.1f});
        auto* seed = SpawnAs<BaseSeedElement>(T::FlowerSeed, {0, 1.1f});
        Wait(0.4f);
        GameObject* other = Spawn(c.touch, seed->transform().position().xy() + Vec2{0, 0.07f});
        ASSERT_GT(WaitUntil([&] { return !seed->gameObject().activeSelf(); }, 1), 0)
            << static_cast<int>(c.touch);
        EXPECT_EQ(Live(T::Ash).size(), c.ash) << static_cast<int>(c.touch);
        EXPECT_TRUE(other->activeSelf()) << "the liquid or flame stays";
        // A destroyed seed must not turn into its plant on the way out.
        EXPECT_TRUE(Live(T::Flower).empty());
        dust->ClearAll();
    }
}

using PlantBaseTest = ElementFixture;

TEST_F(PlantBaseTest, AcidErodesAPlantInThreeToFiveSecondsAndLaterPoisonSetsTheTimeAfresh) {
    MakeProbe({0, 1}, {0.6f, 0.1f});
    auto* grass = SpawnAs<GrassElement>(T::Grass, {0, 1.06f});
    ASSERT_NE(grass, nullptr);
    Wait(0.3f);
    // The lambda holds grass by reference, so giving that variable another plant later redirects
    // the drops to it.
    auto drop = [&](T liquid) {
        GameObject* g = Spawn(liquid, grass->transform().position().xy() + Vec2{0, 0.3f});
        return WaitUntil([&] { return !g->activeSelf(); }, 1);
    };
    ASSERT_GT(drop(T::Acid), 0) << "the acid grain is used up";
    EXPECT_TRUE(grass->isErode);
    ASSERT_NE(grass->effect_erode, nullptr);
    EXPECT_TRUE(grass->effect_erode->activeSelf());
    ASSERT_GT(drop(T::Acid), 0) << "a second grain is used up too";
    Wait(1);
    ASSERT_GT(drop(T::Toxic), 0);
    EXPECT_TRUE(grass->isToxicosis);
    const float gone = WaitUntil([&] { return !grass->gameObject().activeSelf(); }, 16);
    // After the one-second wait, erosion had at most about 4 of its 5 seconds left. Lasting 10 or
    // more from the toxic drop shows that the poison set a new time instead of keeping the shorter
    // one.
    EXPECT_GE(gone, 10 - 0.05f) << "poison outlasts the erosion it replaced";
    EXPECT_LE(gone, 15 + 0.05f);

    // Acid alone: gone 3 to 5 seconds after the touch.
    auto* other = SpawnAs<GrassElement>(T::Grass, {0, 1.06f});
    // Points the drop lambda at the new plant, as the first has gone.
    grass = other;
    Wait(0.3f);
    ASSERT_GT(drop(T::Acid), 0);
    const float eroded = WaitUntil([&] { return !other->gameObject().activeSelf(); }, 6);
    EXPECT_GE(eroded, 3 - 0.05f);
    EXPECT_LE(eroded, 5 + 0.05f);
}

}  // namespace
}  // namespace elementtest
