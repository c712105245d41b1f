// Lianas choosing their cells, putting out leaves, losing tiles to fire and to the eraser.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "core/LayermaskMgr.h"
#include "elements/FireElement.h"
#include "engine/physics/Collider.h"
#include "plants/BaseTilePlant.h"
#include "plants/LianaElement.h"
#include "plants/TilePlantElement.h"
#include "tests/elements/ElementTestSupport.h"

namespace elementtest {
namespace {

// Lianas here are mostly grown by direct calls to Grow(), one step at a time, so that a test knows
// how many tiles to expect. Still() keeps the root from moving, Cell() turns a tile's place into
// whole grid steps, and Solid() blocks a cell. Tests that let time pass and need an exact tile
// count first call StopAllRoutines(), because a liana also grows by itself. Fire, liquids, the
// eraser and renewal are then checked on those known tiles.
class LianaTest : public ElementFixture {
public:
    // A liana held still where it is placed, so each step's cells are known.
    LianaElement* Still(Vec2 at) {
        // A kinematic body ignores gravity but keeps any velocity it already has, so the velocity
        // is cleared too.
        auto* liana = SpawnAs<LianaElement>(T::Liana, at);
        EXPECT_NE(liana, nullptr);
        liana->rb->SetBodyType(engine::BodyType::Kinematic);
        liana->rb->SetVelocity({});
        return liana;
    }
    // The grid offset of tile i from the root.
    static std::pair<int, int> Cell(const LianaElement& liana, int i) {
        // Dividing by the tile size gives grid steps, and rounding to the nearest absorbs small
        // errors. A tile at (-0.098, 0.1) with a size of 0.1 gives (-0.98, 1) and so the cell (-1,
        // 1), where a plain cast would give column 0.
        const engine::Vec3 p = liana.Tile(i)->transform().localPosition() / liana.sizeTileBody;
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }
    void Solid(Vec2 at) {
        MakeProbe(at, {0.1f, 0.1f})
            ->gameObject()
            .SetLayer(engine::Layers::NameToLayer(LayermaskMgr::Layer_Solid));
    }
};

TEST_F(LianaTest, InOpenSpaceALianaMostlyClimbs) {
    std::map<std::pair<int, int>, int> counts;
    const int trials = 500;
    for (int i = 0; i < trials; ++i) {
        LianaElement* liana = Still({0, 2});
        liana->Grow();
        ASSERT_EQ(liana->TileCount(), 1);
        ++counts[Cell(*liana, 0)];
        // Each trial needs open space around the same root, so the old liana goes before the next
        // is placed.
        liana->DespawnThis();
    }
    // The five shares add up to 1: straight up, the two upper diagonals and the two sides, with
    // nothing downwards.
    const std::map<std::pair<int, int>, float> share = {
        {{0, 1}, 0.30f}, {{-1, 1}, 0.25f}, {{1, 1}, 0.25f}, {{-1, 0}, 0.10f}, {{1, 0}, 0.10f}};
    // With 500 trials a share of 0.30 scatters by about 0.02, so 0.06 is roughly three standard
    // deviations. For that cell, about 120 to 180 hits pass.
    for (const auto& [cell, p] : share)
        EXPECT_NEAR(static_cast<float>(counts[cell]) / trials, p, 0.06f) << cell.first << "," << cell.second;
    // The loop above has already looked up every expected cell, so a larger size can only mean a
    // cell outside the list.
    EXPECT_EQ(counts.size(), share.size()) << "no other cell";
}

TEST_F(LianaTest, UnderACeilingWithBothSidesBlockedItGrowsDiagonallyDown) {
    LianaElement* liana = Still({0, 2});
    // Left, upper left, up, upper right and right are blocked one grid step of 0.1 away, which
    // leaves only the row below the root open.
    for (Vec2 d : {Vec2{-1, 0}, Vec2{-1, 1}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        Solid(Vec2{0, 2} + d * 0.1f);
    Tick();
    liana->Grow();
    ASSERT_EQ(liana->TileCount(), 1);
    const auto cell = Cell(*liana, 0);
    EXPECT_EQ(cell.second, -1);
    // The column must be -1 or 1, so growing straight down does not pass.
    EXPECT_EQ(std::abs(cell.first), 1);
}

TEST_F(LianaTest, LeavesComeEveryFewTilesAndSwellAsItGrows) {
    LianaElement* liana = Still({0, 0.5f});
    liana->maxLengthBody = 60;
    std::vector<int> at;
    for (int i = 0; i < 60; ++i) {
        const int before = liana->LeafCount();
        liana->Grow();
        // The tile count is noted at the step that brings a leaf, which gives the leaf's place
        // along the body.
        if (liana->LeafCount() > before) at.push_back(liana->TileCount());
    }
    ASSERT_GE(at.size(), 3u);
    int last = 0;
    for (int tiles : at) {
        // The first gap is counted from the root, as last starts at 0. With a minimum of 5, leaves
        // at tiles 6 and 15 have gaps of 6 and 9, both within 5 to 12.
        EXPECT_GE(tiles - last, liana->minLengthSpawnLeaf);
        EXPECT_LE(tiles - last, liana->minLengthSpawnLeaf + 7);
        last = tiles;
    }
    engine::Transform* first = liana->trContainLeaf->GetChild(0);
    // The absolute value is used because a leaf's y scale may be negative, and only its size
    // matters here.
    EXPECT_GT(std::fabs(first->localScale().y), 15.5f) << "the first leaf has swollen";
    // The loop has used up all 60 tiles, so this 61st step must add nothing.
    liana->Grow();
    EXPECT_EQ(liana->TileCount(), 60) << "no tile past maxLengthBody";
}

TEST_F(LianaTest, ABurningTileHasThreeFlamesAndGoesAfterItsLifeUnlessFrozenAndTheLianaGoesWithItsLastTiles) {
    LianaElement* liana = Still({0, 0.5f});
    for (int i = 0; i < 4; ++i) liana->Grow();
    const size_t flamesBefore = Live(T::Fire).size();
    BaseTilePlant* burning = liana->Tile(1);
    auto* frozen = static_cast<TilePlantElement*>(liana->Tile(3));
    liana->SetTileFiring(*burning->col2D);
    // Three flames are counted against the number before, so fires from elsewhere would not
    // disturb the check.
    EXPECT_EQ(Live(T::Fire).size(), flamesBefore + 3);
    frozen->Fire(-1);
    // The tile is lit first and frozen afterwards, so it is a running burn that the frost has to
    // hold up.
    frozen->Freeze(true);
    const float life = burning->lifeTime;
    const float gone = WaitUntil([&] { return !burning->gameObject().activeSelf(); }, life + 1);
    EXPECT_GE(gone, life - 0.02f);
    EXPECT_LE(gone, life + 0.52f);
    // Only the unfrozen burning tile has left the liana's list; the frozen one is still among the
    // three.
    EXPECT_EQ(liana->TileCount(), 3);
    Wait(1);
    EXPECT_TRUE(frozen->gameObject().activeSelf()) << "frozen in time, the tile lasts";
    // Burning down to the last tile takes the whole liana.
    liana->rb->SetBodyType(engine::BodyType::Static);
    liana->StopAllRoutines();
    // All tiles that remain are lit together, so the liana has to notice when too few are left and
    // go itself.
    for (int i = 0; i < liana->TileCount(); ++i) liana->SetTileFiring(*liana->Tile(i)->col2D);
    ASSERT_GT(WaitUntil([&] { return !liana->gameObject().activeSelf(); }, 3), 0);
    EXPECT_TRUE(Live(T::Liana).empty());
}

TEST_F(LianaTest, TheEraserTakesOnlyTheTilesUnderItAndTheRestGrowsOn) {
    LianaElement* liana = Still({0, 0.3f});
    liana->StopAllRoutines();
    for (int i = 0; i < 20; ++i) liana->Grow();
    // Tile 10 of 20 lies in the middle of the body, so tiles on both sides of the gap can survive.
    const Vec2 brush = liana->Tile(10)->transform().position().xy();
    // Tiles and places are saved before erasing, because erased tiles drop out of the liana and
    // the indices of the others shift.
    std::vector<std::pair<BaseTilePlant*, Vec2>> tiles;
    for (int i = 0; i < liana->TileCount(); ++i)
        tiles.push_back({liana->Tile(i), liana->Tile(i)->transform().position().xy()});
    dust->SelectEraser();
    Tick();
    Down(brush);
    const Vec2 touched = dust->PointerWorldPoint();  // the brush point as the screen's pixels give it
    Up();
    const float radius = dust->EraserRadius();
    for (auto& [tile, at] : tiles) {
        const float d = (at - touched).Length();
        // A tile almost exactly on the brush's rim could fall either way by rounding and is left
        // out. With a radius of 0.25, a tile at 0.2 must be gone and one at 0.3 must remain.
        if (std::fabs(d - radius) > 1e-4f) {
            EXPECT_EQ(tile->gameObject().activeSelf(), d > radius) << d;
        }
    }
    EXPECT_TRUE(liana->gameObject().activeSelf());
    const int left = liana->TileCount();
    ASSERT_LT(left, 20);
    const engine::Vec3 last = liana->Tile(left - 1)->transform().localPosition();
    liana->Grow();
    // A neighbouring cell is 1 step away straight on or about 1.41 diagonally. The range 0.97 to
    // 1.43 takes in both and rules out a tile two steps off.
    EXPECT_NEAR((liana->Tile(left)->transform().localPosition() - last).Length() / liana->sizeTileBody, 1.2f,
                0.23f)
        << "next to the last tile";
}

TEST_F(LianaTest, WaterMakesAStepOnlyOnceEnoughTimeHasPassedSinceTheLast) {
    LianaElement* liana = Still({0, 0.5f});
    liana->StopAllRoutines();  // no steps by time here
    auto pour = [&](int grains) {
        for (int i = 0; i < grains; ++i) {
            GameObject* water = Spawn(T::Water, liana->transform().position().xy() + Vec2{0, 0.12f});
            // A grain is awaited before the next is dropped, so the count rises one by one. A
            // failed assertion leaves only this lambda, not the whole test.
            ASSERT_GT(WaitUntil([&] { return !water->activeSelf(); }, 1), 0) << "every grain is drunk";
        }
    };
    // The time limit is set far out of reach, so even enough water must not cause a step yet.
    liana->minTimeGrowup = 100;
    pour(liana->deltaWaterGrowup + 1);
    EXPECT_EQ(liana->TileCount(), 0) << "too soon after the last step";
    liana->minTimeGrowup = 0.1f;
    // One more grain is needed because the step is decided when water is drunk, not when the time
    // runs out.
    pour(1);
    EXPECT_EQ(liana->TileCount(), 1) << "the grains drunk meanwhile still count";
    EXPECT_EQ(liana->cntWaterAttract, 0);
    // With a deltaWaterGrowup of 5, five grains change nothing and the sixth makes the step.
    pour(liana->deltaWaterGrowup);
    EXPECT_EQ(liana->TileCount(), 1) << "a step takes one grain more than deltaWaterGrowup";
    pour(1);
    EXPECT_EQ(liana->TileCount(), 2);
}

TEST_F(LianaTest, AcidEatsTheTileItTouchesAndToxicLiquidRotsIt) {
    for (T liquid : {T::Acid, T::Toxic}) {
        LianaElement* liana = Still({0, 0.5f});
        liana->StopAllRoutines();
        for (int i = 0; i < 3; ++i) liana->Grow();
        // The highest tile is looked up, since a drop from above reaches that one first.
        BaseTilePlant* top = nullptr;
        for (int i = 0; i < 3; ++i)
            if (!top || liana->Tile(i)->transform().position().y > top->transform().position().y)
                top = liana->Tile(i);
        GameObject* drop = Spawn(liquid, top->transform().position().xy() + Vec2{0, 0.15f});
        if (liquid == T::Acid) {
            ASSERT_GT(WaitUntil([&] { return !top->gameObject().activeSelf(); }, 1), 0);
            EXPECT_EQ(liana->TileCount(), 2) << "one tile a touch";
        } else {
            // Toxic liquid only marks the tile at first. The tile then goes when its lifeTime has
            // run out, so that wait is bounded by the tile's own value.
            ASSERT_GT(WaitUntil([&] { return top->isPoison; }, 1), 0);
            ASSERT_GT(WaitUntil([&] { return !top->gameObject().activeSelf(); }, top->lifeTime + 1), 0)
                << "it rots away";
        }
        EXPECT_TRUE(drop->activeSelf()) << "the liquid stays";
        EXPECT_TRUE(liana->gameObject().activeSelf()) << "the rest of the liana stays";
        // The drop outlives its tile, so the world is emptied before the next liquid is tried.
        dust->ClearAll();
    }
}

TEST_F(LianaTest, LightningBurnsAndAVirusRotsTheTileTheyTouch) {
    struct Case {
        T what;
        bool burns;
    };
    for (const Case& c : {Case{T::Thunder, true}, Case{T::Virus, false}}) {
        LianaElement* liana = Still({0, 0.5f});
        liana->StopAllRoutines();
        for (int i = 0; i < 4; ++i) liana->Grow();
        BaseTilePlant* tile = liana->Tile(0);
        for (int i = 1; i < 4; ++i)
            if (liana->Tile(i)->transform().position().y > tile->transform().position().y)
                tile = liana->Tile(i);
        // The bolt reaches up from just below its point; the virus floats, so it is put against the tile.
        const float above = c.what == T::Thunder ? 0.3f : 0.08f;
        Spawn(c.what, tile->transform().position().xy() + Vec2{0, above});
        // The same lambda counts burning tiles for true and poisoned ones for false, so each case
        // can check its own effect and the absence of the other.
        auto count = [&](bool burning) {
            int n = 0;
            for (int i = 0; i < liana->TileCount(); ++i)
                n += burning ? liana->Tile(i)->isFiring : liana->Tile(i)->isPoison;
            return n;
        };
        ASSERT_GT(WaitUntil([&] { return count(c.burns) > 0; }, 1), 0) << static_cast<int>(c.what);
        EXPECT_LT(count(c.burns), 4) << "only the tiles it touched";
        EXPECT_EQ(count(!c.burns), 0);
        dust->ClearAll();
    }
}

TEST_F(LianaTest, TheSelfRenewingLianaGrowsBackAtItsRootWhenItsTilesHaveBurnt) {
    // Still() spawns the plain kind, so the self-renewing one is held in place by hand.
    auto* liana = SpawnAs<LianaElement>(T::LianaAutoRespawn, {0, 0.5f});
    liana->rb->SetBodyType(engine::BodyType::Kinematic);
    liana->StopAllRoutines();
    for (int i = 0; i < 3; ++i) liana->Grow();
    // The root is saved while the liana stands, to be compared with the new one that comes up 3
    // seconds after it has gone.
    const Vec2 root = liana->transform().position().xy();
    for (int i = 0; i < 3; ++i) liana->SetTileFiring(*liana->Tile(i)->col2D);
    ASSERT_GT(WaitUntil([&] { return !liana->gameObject().activeSelf(); }, 3), 0);
    EXPECT_TRUE(Live(T::LianaAutoRespawn).empty());
    EXPECT_NEAR(WaitUntil([&] { return !Live(T::LianaAutoRespawn).empty(); }, 4), 3, 0.05f);
    ASSERT_EQ(Live(T::LianaAutoRespawn).size(), 1u);
    EXPECT_LT((Live(T::LianaAutoRespawn)[0]->transform().position().xy() - root).Length(), 0.01f);
}

}  // namespace
}  // namespace elementtest
