// The eraser, clearing, the walls of the play area and the water emitter.
#include <gtest/gtest.h>

#include "core/UIMgr.h"
#include "engine/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "tests/common/WorldTestSupport.h"
#include "world/SpawnWater.h"
#include "world/UIBoundary.h"
#include "world/ZoomController.h"

using engine::Vec2;
using worldtest::WorldFixture;
using T = DotElementType;

namespace {

// Runs the world manager in a prepared game and checks what its actions leave in the registry.
// Items are placed and erased with simulated touches (Tap, or Down, Move and Up), and the
// counters, the object list and the live items must then agree. Other tests empty the whole world,
// measure the walls against the camera, and let a water emitter run for a second. Play area
// changes go through ResizeRangePlay, which sets the walls and the paint rectangle together.
struct WorldRegistryTest : WorldFixture {};

TEST_F(WorldRegistryTest, PlacingAndErasingLeavesTheMaterialCounterAsItWas) {
    for (T type : {T::Brick, T::Stone, T::Water}) {
        // The counter is read anew for each type, and the checks at the end of the loop require an
        // empty world, so no type inherits leftovers from the one before.
        const int before = dust->registry().cnt_dot_element();
        dust->SelectElement(type);
        Tap({1, 1});
        ASSERT_EQ(dust->registry().cnt_dot_element(), before + 4) << GameConfig::Find(type)->typeName;
        dust->SelectEraser();
        // sweep the eraser over wherever the items are now (water has started to fall)
        for (int pass = 0; pass < 3 && !Live(type).empty(); ++pass)
            for (BaseDotElement* e : Live(type)) {
                // The eraser is put down on the item's present position, not where it was placed.
                // Grains that move on meanwhile are caught by a later pass, up to three.
                Down(e->transform().position().xy());
                Up();
            }
        EXPECT_TRUE(Live(type).empty()) << GameConfig::Find(type)->typeName;
        EXPECT_EQ(dust->registry().cnt_dot_element(), before) << GameConfig::Find(type)->typeName;
        EXPECT_EQ(dust->registry().listObject().size(), 0u);
    }
}

TEST_F(WorldRegistryTest, TheEraserTakesWhatIsWithinItsReachWholeAndIgnoresTheLock) {
    dust->SelectElement(T::Stone);
    Down({-1, 0});
    Move({1, 0});
    Up();
    const int tiles = dust->registry().cnt_dot_element();
    // A stroke from x = -1 to 1 covers columns -11 to 9, which is 21 columns. It is two tiles
    // high, so 42 tiles are placed.
    ASSERT_EQ(tiles, 2 * 21);  // columns -11 to 9: the end point adds none
    // The lock is set only after the stone is painted, so that it bears on the eraser alone.
    game->generalVariables->isLockGameplay = true;
    dust->SelectEraser();
    Down({0, -0.05f});
    Up();
    // within 0.1 of (0, -0.05): the tiles at x = -0.1, 0, 0.1 on both rows
    EXPECT_EQ(dust->registry().cnt_dot_element(), tiles - 6);
    EXPECT_EQ(static_cast<int>(dust->registry().listObject().size()), tiles - 6);
    // a stroke outside the paint rectangle erases nothing
    Down({dust->maxBoundGrid.x + 0.2f, 0});
    Up();
    EXPECT_EQ(dust->registry().cnt_dot_element(), tiles - 6);
}

TEST_F(WorldRegistryTest, ClearAllReturnsEveryItemAndResetsCountersAndLists) {
    dust->SelectElement(T::Water);
    Down({-1, 1});
    Move({1, 1});
    Up();
    dust->SelectElement(T::Gold);
    Tap({0, -1});
    worldtest::TemplateOrStandIn(T::Tree, "Tree");
    engine::GameObject* tree =
        engine::ObjectPool::Spawn(*game->prefabsMgr->GetDotElementPrefab(T::Tree), {2, 2, 0});
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(dust->registry().CountOf(T::Tree), 1);
    // This object is no element and is known to the registry only through the lists. It shows that
    // clearing empties the lists themselves and does not rely on items leaving them.
    engine::GameObject* loose = engine::GameObject::Create("loose");
    for (WorldList list : {WorldList::Humans, WorldList::Weapons, WorldList::PetFoods})
        dust->registry().Enlist(list, loose);
    // No human exists here, so nothing will ever count these three down. The zero expected later
    // has to come from resetting the counter.
    dust->registry().ChangeHumanCount(3);
    ASSERT_GT(dust->registry().cnt_dot_element(), 0);

    dust->ClearAll();
    EXPECT_EQ(dust->registry().cnt_dot_element(), 0);
    EXPECT_EQ(dust->registry().cnt_human_element(), 0);
    EXPECT_EQ(dust->registry().cnt_spark_element(), 0);
    dust->registry().dictCountElement().ForEach(
        [](DotElementType t, int32_t n) { EXPECT_EQ(n, 0) << static_cast<int>(t); });
    EXPECT_EQ(dust->registry().listObject().size(), 0u);
    for (WorldList list : {WorldList::Humans, WorldList::Weapons, WorldList::PetFoods})
        EXPECT_TRUE(dust->registry().List(list).empty()) << static_cast<int>(list);
    EXPECT_TRUE(Live(T::Water).empty() && Live(T::Gold).empty());
    // The tree came from the pool, and clearing has to switch it off like the painted items,
    // although it was not placed by a touch.
    EXPECT_FALSE(tree->activeSelf());
    EXPECT_TRUE(game->eventString.empty());
}

TEST_F(WorldRegistryTest, TheWallsFrameThePaintRectangleAndFollowTheToolbar) {
    engine::Transform* bound = dust->trContainBound;
    ASSERT_NE(bound, nullptr);
    for (const char* name : {"left", "right", "top", "down"}) {
        engine::Transform* wall = bound->Find(name);
        ASSERT_NE(wall, nullptr) << name;
        EXPECT_EQ(wall->gameObject().tag(), "boundary");
        EXPECT_EQ(engine::Layers::LayerToName(wall->gameObject().layer()), "wall");
    }
    // the floor sits at the top of the toolbar, the sides at the screen edges pushed out for panning
    engine::Camera* cam = engine::Camera::main();
    // Screen y grows downwards, so a smaller pixel value is higher up. The floor must lie more
    // than 100 pixels above the bottom edge.
    const float floorPx = cam->WorldToScreenPoint({0, bound->Find("down")->position().y}).y;
    EXPECT_LT(floorPx, engine::Renderer::DEFAULT_HEIGHT - 100);
    const float screenLeft = cam->ScreenToWorldPoint({0, 0}).x;
    EXPECT_NEAR(bound->Find("left")->position().x, screenLeft - dust->zoomWallMargin, 1e-3f);
    // The paint rectangle is taken from the first child of each wall, not from the wall itself,
    // which the zoom margin pushes outwards.
    EXPECT_NEAR(dust->minBoundGrid.x, bound->Find("left")->GetChild(0)->position().x, 1e-6f);
    EXPECT_NEAR(dust->minBoundGrid.y, bound->Find("down")->GetChild(0)->position().y, 1e-6f);
    // The rectangle includes its own corners, and a point 0.001 beyond the right edge is already
    // outside.
    EXPECT_TRUE(dust->IsPosInsideGrid(dust->minBoundGrid));
    EXPECT_TRUE(dust->IsPosInsideGrid(dust->maxBoundGrid));
    EXPECT_FALSE(dust->IsPosInsideGrid({dust->maxBoundGrid.x + 0.001f, 0}));

    // a higher toolbar raises the floor and the paint rectangle with it
    dust->ResizeRangePlay({360, 900});
    EXPECT_NEAR(bound->Find("down")->position().y, cam->ScreenToWorldPoint({360, 900}).y, 1e-4f);
    // The lower paint edge sits 0.05 above the floor and has to keep that distance when the floor
    // moves.
    EXPECT_NEAR(dust->minBoundGrid.y, bound->Find("down")->position().y + 0.05f, 1e-4f);
    // without zoom the side walls sit on the markers
    game->zoomController->active = false;
    // The walls are laid out again so that the switched-off zoom takes effect. The margin
    // disappears and the left wall stands at the screen edge.
    dust->ResizeRangePlay({360, 900});
    EXPECT_NEAR(bound->Find("left")->position().x, screenLeft, 1e-3f);

    // home hides the walls and empties the world; gameplay shows them again
    dust->BackToHome();
    EXPECT_FALSE(dust->isWallsShown());
    EXPECT_FALSE(dust->isPlayingGame);
    EXPECT_FALSE(dust->IsSpawnElement());
    dust->EnterGamelay();
    EXPECT_TRUE(dust->isWallsShown());
    EXPECT_TRUE(dust->isPlayingGame);
}

TEST_F(WorldRegistryTest, TheWaterEmitterPoursThirtyGrainsAtATimeUntilSwitchedOff) {
    // Created inactive so that the template, radius and parent are set before the emitter starts.
    // The first burst comes on activation and needs them.
    engine::GameObject* tap = engine::Scene::Current().CreateObject("tap", false);
    tap->transform().SetPosition({0, 3, 0});
    auto* emitter = tap->AddComponent<SpawnWater>();
    emitter->water = game->prefabsMgr->GetDotElementPrefab(T::Water);
    emitter->radius = 0.3f;
    emitter->trParent = &dust->transform();
    tap->SetActive(true);
    EXPECT_EQ(Live(T::Water).size(), 30u) << "the first burst comes at once";
    // A burst every 0.02 s of game time, at most one per frame: 60 frames pour 30 to 60 bursts.
    Wait(1.0f);
    const size_t poured = Live(T::Water).size();
    // Grains come in whole bursts, so any remainder would mean a burst was cut short or a grain
    // was lost.
    EXPECT_EQ(poured % 30, 0u);
    // At 60 frames a second a frame lasts about 0.0167 s, so a 0.02 s wait can take two frames,
    // giving 30 bursts or 900 grains. The upper bound is 60 bursts plus the first, 61 * 30 = 1830.
    EXPECT_GE(poured, 30u * 30);
    EXPECT_LE(poured, 30u * 61);
    EXPECT_EQ(dust->registry().cnt_dot_element(), static_cast<int>(poured)) << "no limit, but every grain counts";
    for (BaseDotElement* e : Live(T::Water)) {
        EXPECT_EQ(e->gameObject().poolMarker, nullptr) << "made directly, not through the pool";
        EXPECT_EQ(e->transform().parent(), &dust->transform());
    }
    tap->SetActive(false);
    Wait(0.1f);
    // Switching the emitter off stops the pouring but leaves the grains already made in the world.
    EXPECT_EQ(Live(T::Water).size(), poured);
}

}  // namespace
