// Painting through the engine's input: strokes, snapping, limits, the warning, occupancy, usage events.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "core/GameConfig.h"
#include "core/SharedEnums.h"
#include "engine/physics/Rigidbody.h"
#include "tests/common/WorldTestSupport.h"

using engine::Vec2;
using worldtest::WorldFixture;
using T = DotElementType;
using Cells = std::set<std::pair<int, int>>;

namespace {

// Feeds presses, moves and releases through the engine's input and checks what the world manager
// places, counts, warns about and reports. Selecting an element decides how the following touches
// behave: materials fill a block of cells along a stroke, while whole objects go down once per
// touch. Results are read back from live objects, registry counts and records, message texts and
// usage events. Timing is part of the setup, since the limit warning stays silent for the first 3
// s and then for 3 s after it has shown.
struct PaintingTest : WorldFixture {};

TEST_F(PaintingTest, AStrokeWalksCellByCellAndFillsTheBlockAroundEachStep) {
    dust->SelectElement(T::Stone);
    Down({0, 0});
    Move({0.35f, 0});  // steps at x = 0, 0.1, 0.2, 0.3 (3 < 3.5); the end point adds no cell of its own
    Up();
    Cells expected;
    // A step at cell x fills columns x - 1 and x, and rows -1 and 0. Steps 0 to 3 therefore cover
    // columns -1 to 3, which makes 5 x 2 = 10 cells.
    for (int x = -1; x <= 3; ++x)
        for (int y = -1; y <= 0; ++y) expected.insert({x, y});
    EXPECT_EQ(CellsOf(T::Stone), expected);
    // The set above would hide tiles stacked on one cell. The count shows that overlapping blocks,
    // 16 placements in all, leave just 10 tiles.
    EXPECT_EQ(dust->registry().cnt_dot_element(), 10);
    // tiles sit exactly on their cell centres
    for (BaseDotElement* e : Live(T::Stone)) {
        engine::Vec3 p = e->transform().position();
        EXPECT_NEAR(p.x, std::lround(p.x / 0.1f) * 0.1f, 1e-5f);
    }
}

TEST_F(PaintingTest, HalvesSnapToTheEvenCell) {
    // Ties go to the even neighbour in both directions and for both signs, so 2.5 and 1.5 both
    // give 2 while 3.5 gives 4. The last two rows show that a ratio slightly off the tie rounds to
    // the nearest cell as usual.
    const struct {
        float ratio;
        int cell;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2}, {2.4999f, 2}, {2.5001f, 3}};
    for (auto c : cases) EXPECT_EQ(OmbricDustMgr::SnapIndex(c.ratio), c.cell) << c.ratio;

    // The same through taps at points the screen maps exactly (32 px from the centre): x / 0.1 of
    // exactly 2.5 snaps to cell 2 and -2.5 to cell -2, so the blocks cover cells 1, 2 and -3, -2.
    for (float x : {0.25f, -0.25f}) ASSERT_EQ(std::fabs(x / dust->sizeTile), 2.5f);
    dust->SelectElement(T::Brick);
    Tap({0.25f, 1.02f});
    // The height 1.02 is 10.2 tiles, which snaps to row 10, so the block takes rows 9 and 10.
    EXPECT_EQ(CellsOf(T::Brick), (Cells{{1, 9}, {1, 10}, {2, 9}, {2, 10}}));
    dust->ClearAll();
    Tap({-0.25f, 1.02f});
    EXPECT_EQ(CellsOf(T::Brick), (Cells{{-3, 9}, {-3, 10}, {-2, 9}, {-2, 10}}));
}

TEST_F(PaintingTest, LooseMaterialLandsWithinTheSpawnRadiusOfItsCell) {
    dust->SelectElement(T::Sand);
    Down({1, 2});
    // The press snaps to cell (10, 20), and its block reaches one cell left and one down, which
    // gives these four centres.
    const Vec2 centres[] = {{0.9f, 1.9f}, {0.9f, 2.0f}, {1.0f, 1.9f}, {1.0f, 2.0f}};
    ASSERT_EQ(Live(T::Sand).size(), 4u);
    int offGrid = 0;
    for (BaseDotElement* e : Live(T::Sand)) {
        const Vec2 p = e->transform().position().xy();
        float nearest = 1e9f;
        // Grains come back in no assumed order, so each is measured against the closest centre.
        for (Vec2 c : centres) nearest = std::min(nearest, Vec2::Distance(p, c));
        EXPECT_LE(nearest, dust->spawnRadius + 1e-4f);
        offGrid += nearest > 1e-3f;
        EXPECT_EQ(e->baseDotElementData->position.xy(), p) << "the record holds where it landed";
    }
    // At least one grain must lie away from its centre; otherwise loose material would be snapping
    // to the grid like stone.
    EXPECT_GT(offGrid, 0);
    Up();
}

TEST_F(PaintingTest, At699MaterialsOneMoreFramePaintsThenTheLimitWarns) {
    ASSERT_EQ(dust->LoadMapText(Document(T::Stone, 699, {-3.9f, 4.0f}, 78)), 699);
    Wait(3.2f);  // past the first 3 s, so the warning may show
    dust->SelectElement(T::Water);
    Down({0, 0});
    EXPECT_EQ(dust->registry().cnt_dot_element(), 699 + 4)
        << "the limit is read once per frame, so the frame may pass 700";
    EXPECT_TRUE(Texts().empty());
    // Two refused moves give a single message, because the second falls inside the 3 s silence
    // that follows the first.
    Move({1, 0});
    Move({2, 0});
    EXPECT_EQ(dust->registry().cnt_dot_element(), 703);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Limit Element"});
    Up();
}

TEST_F(PaintingTest, SomeMaterialsAreNeverRefusedByTheLimit) {
    ASSERT_EQ(dust->LoadMapText(Document(T::Stone, 700, {-3.9f, 4.0f}, 78)), 700);
    const struct {
        T type;
        bool isPlaced;
    } cases[] = {{T::Sand, true},   {T::Soil, true},   {T::Water, false}, {T::GunPowder, false},
                 {T::Acid, false},  {T::Toxic, false}, {T::Stone, false}, {T::Brick, false},
                 {T::Glass, false}, {T::Gold, false}};
    float x = -3.0f;
    for (auto c : cases) {
        // Stone already has 700 live tiles, so a placement is recognised by growth and not by the
        // number itself. The sand and soil that get in only raise the total, so the later rows are
        // still over the limit.
        const int before = static_cast<int>(Live(c.type).size());
        dust->SelectElement(c.type);
        Tap({x, 0});
        // The shift of six cells keeps each block clear of the one before. On an occupied cell a
        // refusal would not prove anything about the limit.
        x += 0.6f;
        EXPECT_EQ(static_cast<int>(Live(c.type).size()) > before, c.isPlaced)
            << GameConfig::Find(c.type)->typeName;
    }
}

TEST_F(PaintingTest, TheLimitWarningShowsAtMostOncePerThreeSeconds) {
    // Raises the counter to the cap without making any humanoids, so the next tap is refused by
    // the count alone.
    dust->registry().ChangeHumanCount(GameConfig::LIMIT_HUMAN_ELEMENT);
    dust->SelectElement(T::Human1);
    Wait(1.0f);
    Tap({0, 0});
    EXPECT_TRUE(Texts().empty()) << "no warning in the first 3 s after the world manager starts";
    // About 3.5 s have now passed since the start, so the first of the six taps may warn and the
    // other five are silent.
    Wait(2.5f);
    for (int i = 0; i < 6; ++i) Tap({0.3f * static_cast<float>(i), 0});  // 0.2 s of taps
    EXPECT_EQ(Texts(), std::vector<std::string>{"Limit Element"});
    Wait(1.6f);  // the message has gone (1.5 s), but 3 s have not passed
    Tap({0, 0});
    EXPECT_TRUE(Texts().empty());
    // Brings the time since the last message to a little over 3 s. The silent tap 1.5 s ago must
    // not restart the interval, or this next one would stay silent too.
    Wait(1.5f);
    Tap({0, 0});
    EXPECT_EQ(Texts(), std::vector<std::string>{"Limit Element"});
    EXPECT_EQ(dust->registry().cnt_human_element(), GameConfig::LIMIT_HUMAN_ELEMENT);
}

TEST_F(PaintingTest, WholeObjectsGoOnePerTouchOnFreePointsUpToTheirCap) {
    worldtest::TemplateOrStandIn(T::Bomb, "Bomb");
    dust->SelectElement(T::Stone);
    Tap({0, 0});
    const int stones = dust->registry().cnt_dot_element();
    // Waits out the quiet start, so that the empty message list after the tap on the stone means
    // no warning was asked for.
    Wait(3.1f);
    dust->SelectElement(T::Bomb);
    Tap({0.02f, 0.02f});  // on the stone: nothing, not even a message or a usage event
    EXPECT_EQ(dust->registry().CountOf(T::Bomb), 0);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Events("Use_Bomb"), 0);
    Down({1, 1});
    Move({1.5f, 1});  // holding and moving places nothing more
    Up();
    EXPECT_EQ(dust->registry().CountOf(T::Bomb), 1);
    EXPECT_EQ(Events("Use_Bomb"), 1);
    // A bomb has its own count and does not use up the material limit.
    EXPECT_EQ(dust->registry().cnt_dot_element(), stones);
    // One bomb is placed, so adding cap - 1 brings the count to the cap while a single bomb is
    // live. The next tap is on a free point and can be refused just for the cap.
    dust->registry().ChangeCount(T::Bomb, *GameConfig::Cap(T::Bomb) - 1);
    Tap({-1, 1});
    EXPECT_EQ(Live(T::Bomb).size(), 1u);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Limit Element"});
}

TEST_F(PaintingTest, SnowIsCountedSoPaintingStopsAtItsCapWithTheWarning) {
    const int cap = *GameConfig::Cap(T::Snow);
    ASSERT_EQ(cap, 20);
    Wait(3.1f);  // past the quiet start of the warning
    dust->SelectElement(T::Snow);
    // Lays 16 points to a row, 0.5 apart from x = -4, then moves up by 1: index 20 gives (-2, 2).
    // Each index used here has its own point, so a refusal comes from the cap and not from an
    // occupied place.
    auto spot = [](int i) {
        return Vec2{-4 + 0.5f * static_cast<float>(i % 16), 1 + static_cast<float>(i / 16)};
    };
    for (int i = 0; i < cap; ++i) Tap(spot(i));
    EXPECT_EQ(Live(T::Snow).size(), static_cast<size_t>(cap));
    EXPECT_EQ(dust->registry().CountOf(T::Snow), cap);
    EXPECT_TRUE(Texts().empty());
    Tap(spot(cap));
    EXPECT_EQ(Live(T::Snow).size(), static_cast<size_t>(cap));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Limit Element"});
    // A snowfall taken away makes room for one more.
    engine::ObjectPool::Return(&Live(T::Snow)[0]->gameObject());
    // Returning the object to its pool lowers the count by itself, with no call to the registry
    // from here.
    EXPECT_EQ(dust->registry().CountOf(T::Snow), cap - 1);
    Tap(spot(cap + 1));
    EXPECT_EQ(Live(T::Snow).size(), static_cast<size_t>(cap));
}

TEST_F(PaintingTest, InfernoFireIsTiltedBeforeItRegisters) {
    worldtest::TemplateOrStandIn(T::InfernoFire, "InfernoFire", false);
    dust->SelectElement(T::InfernoFire);
    Tap({0, 1});
    ASSERT_EQ(Live(T::InfernoFire).size(), 1u);
    EXPECT_EQ(dust->registry().CountOf(T::InfernoFire), 1) << "registered twice but counted once";
    ASSERT_EQ(dust->registry().listObject().size(), 1u);
    dust->registry().listObject().ForEach([](const BaseDotElementData& r) {
        // The record already holds the tilt, so the rotation was in place when the data was last
        // written. A single record also shows that the second registration replaced or reused the
        // first.
        EXPECT_NEAR(r.rotation.x, 270, 1e-3f);
        EXPECT_NEAR(r.rotation.y, 0, 1e-3f);
    });
    EXPECT_EQ(Live(T::InfernoFire)[0]->transform().parent(), &dust->transform());
}

TEST_F(PaintingTest, AnItemWithoutCapOrTemplatePlacesNothingAndPaintingStops) {
    dust->SelectElement(T::Slime);
    EXPECT_TRUE(dust->IsSpawnElement());
    Tap({0, 0});
    // The failed placement switches painting off, so the second tap has nothing to place even
    // though it lands on a free point.
    EXPECT_FALSE(dust->IsSpawnElement());
    EXPECT_EQ(dust->registry().listObject().size(), 0u);
    Tap({1, 0});
    EXPECT_EQ(dust->registry().listObject().size(), 0u);
}

TEST_F(PaintingTest, UsageEventsGoOncePerNameUntilTheWorldIsCleared) {
    dust->SelectElement(T::Water);
    Down({0, 0});
    Move({1, 0});
    Up();
    dust->SelectElement(T::UnBreakableWall);
    Tap({0, 2});
    Tap({1, 2});
    // The event name uses the item's display name, space included, and not the enum's spelling.
    // One stroke or several taps make no difference to the count.
    EXPECT_EQ(Events("Use_Water"), 1);
    EXPECT_EQ(Events("Use_Unbreakable Wall"), 1);
    dust->ClearAll();
    EXPECT_EQ(dust->registry().cnt_dot_element(), 0);
    EXPECT_EQ(dust->registry().listObject().size(), 0u);
    // No new selection is made, so the wall chosen before the clear is still the current element.
    Tap({0, 2});
    dust->SelectElement(T::Water);
    Tap({0, 0});
    EXPECT_EQ(Events("Use_Unbreakable Wall"), 2);
    EXPECT_EQ(Events("Use_Water"), 2);
}

TEST_F(PaintingTest, TouchesOutsideTheRectangleOverTheToolbarOrUnderTheLockPlaceNothing) {
    dust->SelectElement(T::Stone);
    const Vec2 outside{dust->maxBoundGrid.x + 0.3f, 0};
    Tap(outside);
    EXPECT_EQ(dust->registry().cnt_dot_element(), 0);
    game->generalVariables->isLockGameplay = true;
    Tap({0, 0});
    EXPECT_EQ(dust->registry().cnt_dot_element(), 0);
    // The lock is released here because the strokes below have to be able to paint.
    game->generalVariables->isLockGameplay = false;

    // A press that begins on the toolbar belongs to the toolbar even when it is dragged into the
    // world; the next stroke starts where it touches, with no line from where the last one ended.
    Down({2, 2});
    Up();
    const int before = dust->registry().cnt_dot_element();
    // Given in screen pixels, near the corner where the toolbar lies, unlike the world points used
    // by the other touches.
    engine->input.FeedPointerDown({engine::Renderer::DEFAULT_WIDTH - 5.0f, engine::Renderer::DEFAULT_HEIGHT - 20.0f});
    Tick();
    Move({-2, 0});
    Up();
    EXPECT_EQ(dust->registry().cnt_dot_element(), before);
    Down({-2, 0});
    Up();
    EXPECT_EQ(dust->registry().cnt_dot_element(), before + 4);
    // The touches at x = 2 and x = -2 fill columns 19, 20 and -21, -20. A stone in any column
    // between would mean a line was drawn from one stroke to the next.
    for (auto [x, y] : CellsOf(T::Stone)) EXPECT_TRUE(x <= -19 || x >= 19) << x << "," << y;
}

TEST_F(PaintingTest, FindNearestPrefersTheEarlierOfTwoAtTheSameDistanceAndSkipsWhatIsGone) {
    auto make = [](const char* name, Vec2 at) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform().SetPosition({at, 3});  // z does not count
        return g;
    };
    engine::GameObject* target = make("target", {0, 0});
    // Nearest of the three at 0.5, so it would win if destroyed objects were not skipped. The
    // other two are both exactly 1 away and make the tie.
    engine::GameObject* gone = make("gone", {0.5f, 0});
    engine::GameObject* first = make("first", {1, 0});
    engine::GameObject* second = make("second", {0, -1});
    WorldRegistry& registry = dust->registry();
    for (engine::GameObject* g : {gone, first, second}) registry.Enlist(WorldList::Weapons, g);
    engine::Destroy(gone);
    EXPECT_EQ(dust->FindNearstWeapon(target->transform()), first);
    // The order is reversed here, and the winner changes with it: the tie is settled by place in
    // the list, not by position or creation. The target is listed too, at distance 0, and must not
    // be returned as its own neighbour.
    for (engine::GameObject* g : {target, second, first}) registry.Enlist(WorldList::Humans, g);
    EXPECT_EQ(dust->FindNearstHuman(target->transform()), second);
    for (engine::GameObject* g : {first, second}) registry.Delist(WorldList::Weapons, g);
    // Just the destroyed object was left on the list, so the search ends with null.
    EXPECT_EQ(dust->FindNearstWeapon(target->transform()), nullptr);
}

}  // namespace
