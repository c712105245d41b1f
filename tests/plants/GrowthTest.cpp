// Grass, trees and flowers growing, burning and growing back, through real contacts.
#include <gtest/gtest.h>

#include <cmath>

#include "elements/FireElement.h"
#include "plants/FlowerAutoRespawnElement.h"
#include "plants/FlowerElement.h"
#include "plants/GrassElement.h"
#include "plants/TreeAutoRespawnElement.h"
#include "plants/TreeElement.h"
#include "tests/elements/ElementTestSupport.h"

namespace elementtest {
namespace {

// Each test gets a probe at (0, 1) for ground, which is why plants spawn at y = 1.06. Tests that
// place more plants after dust->ClearAll() put the probe down again first. Growth by water goes
// through Pour(), which drops real grains and reports whether the plant took them, while growth by
// time, burning and renewal are measured with WaitUntil(), whose positive result is the time that
// passed. Expected values are mostly read from the plant's own fields, so the tests follow its
// settings.
class GrowthTest : public ElementFixture {
public:
    void SetUp() override {
        ElementFixture::SetUp();
        MakeProbe({0, 1}, {1.2f, 0.1f});
    }
    // One water grain dropped on the plant; whether it was drunk.
    bool Pour(BaseDotElement& plant, float above = 0.45f) {
        // The grain starts slightly off centre and at the given height over the plant's root.
        // Callers pass a larger height as a plant gets taller.
        GameObject* water = Spawn(T::Water, plant.transform().position().xy() + Vec2{0.02f, above});
        const bool drunk = WaitUntil([&] { return !water->activeSelf(); }, 1) > 0;
        // A refused grain would stay in the world and could be taken for the next pour's, so it
        // goes back to the pool.
        if (!drunk) ObjectPool::Return(water);
        return drunk;
    }
};

TEST_F(GrowthTest, GrassSwellsAQuarterOfTheWayWithEachOfFourGrainsAndStillDrinksAFifth) {
    auto* grass = SpawnAs<GrassElement>(T::Grass, {0, 1.06f});
    grass->growUpTime = 1e6f;  // no growing by time here
    ASSERT_EQ(grass->waterToGrowup, 4);
    Wait(0.3f);
    float s = grass->transform().localScale().x;
    EXPECT_FLOAT_EQ(s, grass->defaultScale.x);
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(Pour(*grass)) << i;
        // The share is taken of the gap still left, since s is read again after each grain. From a
        // scale of 0.2 the steps would be 0.2 + 0.8 * 1/4 = 0.4, then 0.4 + 0.6 * 2/4 = 0.7, then
        // 0.7 + 0.3 * 3/4 = 0.925, and the fourth closes the gap to 1.
        const float expected = s + (1 - s) * static_cast<float>(i) / 4;
        EXPECT_NEAR(grass->transform().localScale().x, expected, 1e-3f) << i;
        s = grass->transform().localScale().x;
    }
    EXPECT_TRUE(grass->isFullSize());
    EXPECT_TRUE(Pour(*grass)) << "a fifth grain is still drunk";
    // The fifth grain disappears like the others but is not counted.
    EXPECT_EQ(grass->cntWaterAttracted, 4);
    // Burning, it drinks nothing.
    grass->Fire(-1);
    EXPECT_FALSE(Pour(*grass));
}

TEST_F(GrowthTest, ATreeStepsThroughThreeStagesByTimeOrByWaterAndDrinksInVainAtTheLast) {
    auto* watered = SpawnAs<TreeElement>(T::Tree, {0.3f, 1.06f});
    // The needs differ by stage: waterToGrowup[0] leads from stage 0 to 1 and waterToGrowup[1]
    // from stage 1 to 2.
    const int need0 = watered->waterToGrowup[0], need1 = watered->waterToGrowup[1];
    Wait(0.3f);
    for (int i = 0; i < need0; ++i) ASSERT_TRUE(Pour(*watered, 0.5f)) << i;
    EXPECT_EQ(watered->currentState, 1);
    ASSERT_NE(watered->currentTreeState, nullptr);
    EXPECT_EQ(watered->currentTreeState->name(), "stage1");
    for (int i = 0; i < need1; ++i) ASSERT_TRUE(Pour(*watered, 0.8f)) << i;
    EXPECT_EQ(watered->currentState, 2);
    EXPECT_TRUE(Pour(*watered, 1.2f)) << "drunk in vain";
    EXPECT_EQ(watered->currentState, 2);
    // At the last stage a grain must not leave a count behind, although it is drunk.
    EXPECT_EQ(watered->cntWaterAttract, 0);
    int shown = 0;
    // activeSelf() adds 0 or 1, so the sum is the number of visible stage objects. A stage change
    // has to hide the old one as well as show the new one.
    for (engine::Transform* stage : watered->trContain->children()) shown += stage->gameObject().activeSelf();
    EXPECT_EQ(shown, 1);
    // By time: at the latest after both stages' times.
    const float t0 = watered->timeGrow[0], t1 = watered->timeGrow[1];
    auto* timed = SpawnAs<TreeElement>(T::Tree, {0, 2.5f});
    // The wait begins right at the spawn, so the time the tree spends falling counts towards its
    // growth.
    const float first = WaitUntil([&] { return timed->currentState == 1; }, t0 + 1);
    EXPECT_NEAR(first, t0, 0.05f);
    // This wait begins when stage 1 is reached, so it measures the second stage's time alone and
    // not the sum of both.
    const float second = WaitUntil([&] { return timed->currentState == 2; }, t1 + 1);
    EXPECT_NEAR(second, t1, 0.05f);
}

TEST_F(GrowthTest, ABurningTreeCarriesThreeFlamesForItsTimeAndIcePutsItOutAndItsTimerStartsAgain) {
    auto* tree = SpawnAs<TreeElement>(T::Tree, {0, 1.06f});
    Wait(0.3f);
    GameObject* lit = Spawn(T::Fire, tree->transform().position().xy() + Vec2{0, 0.15f});
    ASSERT_GT(WaitUntil([&] { return tree->isFiring; }, 1), 0) << "a flame's touch lights it";
    // Only the flames the tree carries itself should be left for the checks that follow.
    ObjectPool::Return(lit);
    EXPECT_EQ(tree->flames.fires.size(), 3u);
    for (auto& f : tree->flames.fires) EXPECT_EQ(f->transform().parent(), &tree->transform());
    const float left = tree->cntDelayfiring;
    // The burning time is timeFire give or take one second. The extra 0.05 below covers the
    // countdown that may already have run since the tree was lit: with a timeFire of 5, anything
    // from 3.95 to 6 passes.
    EXPECT_GE(left, tree->timeFire - 1 - 0.05f);
    EXPECT_LE(left, tree->timeFire + 1);
    std::vector<FireElement*> flames;
    // The pointers are copied out while the tree still burns, so the flames can be checked after
    // it has gone without relying on its own list.
    for (auto& f : tree->flames.fires) flames.push_back(f.Get());
    const float gone = WaitUntil([&] { return !tree->gameObject().activeSelf(); }, left + 1);
    EXPECT_NEAR(gone, left, 0.05f);
    for (FireElement* f : flames) {
        EXPECT_TRUE(f->gameObject().activeSelf()) << "its flames burn on";
        // The flames must be handed over to the world's transform before the tree goes inactive,
        // or they would vanish along with their parent.
        EXPECT_EQ(f->transform().parent(), &dust->transform());
    }
    dust->ClearAll();

    // Put out by ice: it lives, and the growth of its stage starts again from zero.
    MakeProbe({0, 1}, {1.2f, 0.1f});
    tree = SpawnAs<TreeElement>(T::Tree, {0, 1.06f});
    // With 70% of the first stage's time used up, a timer that merely paused during the fire would
    // need only the remaining 30% afterwards. The full time measured below tells the two apart.
    Wait(tree->timeGrow[0] * 0.7f);
    tree->Fire(-1);
    Spawn(T::Ice, tree->transform().position().xy() + Vec2{0.05f, 0.2f});
    const float out = WaitUntil([&] { return !tree->isFiring; }, 2);
    ASSERT_GT(out, 0) << "the frost reaches it";
    EXPECT_EQ(tree->currentState, 0);
    // Counted from the moment the fire is out, not from the spawn.
    const float grew = WaitUntil([&] { return tree->currentState == 1; }, tree->timeGrow[0] + 1);
    EXPECT_NEAR(grew, tree->timeGrow[0], 0.05f);
    EXPECT_TRUE(tree->gameObject().activeSelf());
}

TEST_F(GrowthTest, AFlowerGrowsItsStemFirstAndThenItsBloom) {
    auto* flower = SpawnAs<FlowerElement>(T::Flower, {0, 1.06f});
    ASSERT_NE(flower->trSpriteFlower, nullptr);
    Wait(0.3f);
    const float d = flower->defaultScale.x;
    for (int i = 1; i <= flower->waterToGrowup; ++i) {
        ASSERT_TRUE(Pour(*flower, 0.6f));
        // Unlike the grass, the flower's stem grows in equal steps from its default scale. With d
        // = 0.2 and four grains the scales are 0.4, 0.6, 0.8 and 1.
        EXPECT_NEAR(flower->transform().localScale().x, d + (1 - d) * i / flower->waterToGrowup, 1e-4f);
        EXPECT_FLOAT_EQ(flower->trSpriteFlower->localScale().x, d) << "the bloom waits for the stem";
    }
    for (int i = 1; i <= flower->waterToBloom; ++i) {
        ASSERT_TRUE(Pour(*flower, 0.7f));
        // The bloom follows the same even steps, with its own number of grains, and starts only
        // once the stem has reached full size.
        EXPECT_NEAR(flower->trSpriteFlower->localScale().x, d + (1 - d) * i / flower->waterToBloom, 1e-4f);
    }
    EXPECT_TRUE(Pour(*flower, 0.7f)) << "then the water is drunk in vain";
    EXPECT_FLOAT_EQ(flower->transform().localScale().x, 1);
}

TEST_F(GrowthTest, SelfRenewingPlantsGrowBackWhereTheyWentButNotAfterErasingOrLeavingGameplay) {
    // A respawning tree burnt: back where it stood, its burning time + 1 s after it went.
    auto* tree = SpawnAs<TreeAutoRespawnElement>(T::TreeAutoRespawn, {0.3f, 1.06f});
    Wait(0.3f);
    const Vec2 at = tree->transform().position().xy();
    tree->Fire(-1);
    // Read straight after lighting, while the countdown still holds the whole burning time. The
    // return is timed from this value.
    const float burn = tree->cntDelayfiring;
    ASSERT_GT(WaitUntil([&] { return !tree->gameObject().activeSelf(); }, burn + 1), 0);
    // The gap has to be empty, otherwise the wait below would end at once on a tree that never
    // went.
    EXPECT_TRUE(Live(T::TreeAutoRespawn).empty());
    const float back = WaitUntil([&] { return !Live(T::TreeAutoRespawn).empty(); }, burn + 3);
    EXPECT_NEAR(back, burn + 1, 0.05f);
    ASSERT_EQ(Live(T::TreeAutoRespawn).size(), 1u);
    // The place is compared with the one saved before the fire, because the tree that comes back
    // may be another object.
    EXPECT_LT((Live(T::TreeAutoRespawn)[0]->transform().position().xy() - at).Length(), 0.01f);
    dust->ClearAll();
    MakeProbe({0, 1}, {1.2f, 0.1f});

    // A respawning grass poisoned: back 3 s after it went; erased: never.
    auto* grass = SpawnAs<GrassElement>(T::GrassAutoRespawn, {-0.3f, 1.06f});
    auto* erased = SpawnAs<GrassElement>(T::GrassAutoRespawn, {0.3f, 1.06f});
    Wait(0.3f);
    grass->Toxic();
    // This removal goes straight to the despawn call, with no poison or fire before it, and must
    // not schedule a renewal.
    erased->DespawnGameObect();
    ASSERT_GT(WaitUntil([&] { return !grass->gameObject().activeSelf(); }, 16), 0);
    EXPECT_TRUE(Live(T::GrassAutoRespawn).empty());
    EXPECT_NEAR(WaitUntil([&] { return !Live(T::GrassAutoRespawn).empty(); }, 4), 3, 0.05f);
    // Longer than the 3 seconds a renewal takes, so a late return of the erased grass would raise
    // the count to two.
    Wait(4);
    EXPECT_EQ(Live(T::GrassAutoRespawn).size(), 1u) << "the erased one stays gone";

    // Gone while the player is home: nothing grows back.
    auto* last = static_cast<GrassElement*>(Live(T::GrassAutoRespawn)[0]);
    last->Erode();
    ASSERT_GT(WaitUntil([&] { return !last->gameObject().activeSelf(); }, 6), 0);
    // The flag drops only after the grass has gone, while its renewal is still pending. Leaving
    // gameplay must therefore stop renewals that are already under way, not just new ones.
    dust->isPlayingGame = false;
    Wait(4);
    EXPECT_TRUE(Live(T::GrassAutoRespawn).empty());
}

TEST_F(GrowthTest, ARespawningTreeThatBurnsWhileFallingGrowsBackWhereItStuckOnSolidGround) {
    // The ledge stands to the side and above the fixture's ground, and its solid layer is what the
    // falling tree sticks to.
    Probe* ledge = MakeProbe({1.5f, 1.5f}, {0.4f, 0.1f});
    ledge->gameObject().SetLayer(engine::Layers::NameToLayer(LayermaskMgr::Layer_Solid));
    auto* tree = SpawnAs<TreeAutoRespawnElement>(T::TreeAutoRespawn, {1.5f, 2.5f});
    // Lit directly after the spawn, the tree is still in the air when it starts to burn.
    tree->Fire(-1);
    const float burn = tree->cntDelayfiring;
    // The body turning kinematic is the sign that the tree has stuck, and from then on its
    // position is final.
    ASSERT_GT(WaitUntil([&] { return tree->rb_tree->bodyType() == engine::BodyType::Kinematic; }, 2), 0)
        << "it stops where it lands";
    const Vec2 stuck = tree->transform().position().xy();
    // It started at y = 2.5 and the ledge is at 1.5, so this shows a real fall of more than 0.8.
    // The two places are then too far apart for the 0.01 check below to confuse them.
    EXPECT_LT(stuck.y, 1.7f);
    ASSERT_GT(WaitUntil([&] { return !tree->gameObject().activeSelf(); }, burn + 1), 0);
    ASSERT_GT(WaitUntil([&] { return !Live(T::TreeAutoRespawn).empty(); }, burn + 2), 0);
    EXPECT_LT((Live(T::TreeAutoRespawn)[0]->transform().position().xy() - stuck).Length(), 0.01f)
        << "not where it became active";
}

TEST_F(GrowthTest, ABurningFlowerGoesAfterItsTimeAndTheSelfRenewingOneGrowsBackUnlessTheWorldIsCleared) {
    auto* flower = SpawnAs<FlowerAutoRespawnElement>(T::FlowerAutoRespawn, {0, 1.06f});
    Wait(0.3f);
    const Vec2 at = flower->transform().position().xy();
    GameObject* lit = Spawn(T::Fire, at + Vec2{0, 0.1f});
    ASSERT_GT(WaitUntil([&] { return flower->isBurning(); }, 1), 0) << "a flame's touch lights it";
    ObjectPool::Return(lit);
    const float burn = flower->cntDelayfiring;
    Wait(0.3f);
    // The flame that lit the flower has been returned already, so these come from the flower's own
    // fire.
    EXPECT_GT(Live(T::Fire).size(), 3u) << "its fire points put out flames";
    // Where it burns out: it may sink while it burns.
    Vec2 last = at;
    ASSERT_GT(WaitUntil(
                  [&] {
                      // Leaving before the position is read keeps the last place where the flower
                      // was still active, since a pooled object's position means nothing once it
                      // has gone.
                      if (!flower->gameObject().activeSelf()) return true;
                      last = flower->transform().position().xy();
                      return false;
                  },
                  burn + 1),
              0);
    const float back = WaitUntil([&] { return !Live(T::FlowerAutoRespawn).empty(); }, burn + 3);
    EXPECT_NEAR(back, burn + 1, 0.1f);
    ASSERT_EQ(Live(T::FlowerAutoRespawn).size(), 1u);
    // The place is sampled once per check while the flower may still sink, hence a wider tolerance
    // than for the tree.
    EXPECT_LT((Live(T::FlowerAutoRespawn)[0]->transform().position().xy() - last).Length(), 0.05f);

    // Burnt again and the world cleared before it is due: the cleared world stays empty.
    auto* again = static_cast<FlowerAutoRespawnElement*>(Live(T::FlowerAutoRespawn)[0]);
    again->Fire(-1);
    ASSERT_GT(WaitUntil([&] { return !again->gameObject().activeSelf(); }, again->timeFire + 2), 0);
    // The flower has gone but its renewal is not yet due, so clearing the world has to cancel what
    // is pending as well as what is visible.
    dust->ClearAll();
    Wait(again->timeAutoRespawn + 1);
    EXPECT_TRUE(Live(T::FlowerAutoRespawn).empty());
}

}  // namespace
}  // namespace elementtest
