// The world registry's records and lists, without a scene: what items see through IWorldRegistry.
#include <gtest/gtest.h>

#include <memory>

#include "elements/BaseDotElement.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "world/BaseDotElementData.h"
#include "world/WorldRegistry.h"

namespace {

using T = DotElementType;

// Checks the registry's bookkeeping directly, with bare objects in place of a loaded scene. Item
// builds an element that joins the published registry when it is activated and leaves when it is
// deactivated, so a test must call Publish before Item. The tests follow records, counters and
// lists through joining, leaving, the death of a registry, and the nearest-object search. The
// search test calls its registry directly and never publishes it.
class WorldRegistryRecordsTest : public ::testing::Test {
public:
    engine::Engine engine{3};

    // An item of `type` at `x`, joined to whichever registry is published.
    BaseDotElement* Item(T type, float x) {
        engine::GameObject* g = engine::GameObject::Create("item");
        // The object stays inactive while it is set up. Joining happens on activation, and the
        // record must find the type and position already in place.
        g->SetActive(false);
        g->transform().SetPosition({x, 1, 0});
        auto* e = g->AddComponent<BaseDotElement>();
        e->elementType = type;
        g->SetActive(true);
        return e;
    }
};

TEST_F(WorldRegistryRecordsTest, ItemsJoinWithTheirPoseAndLeaveWithTheirCounter) {
    auto world = std::make_unique<WorldRegistry>();
    world->Publish();
    BaseDotElement* sand = Item(T::Sand, 0.5f);
    BaseDotElement* spark = Item(T::Spark, 1.5f);
    BaseDotElement* seed = Item(T::SeedTree, 2.5f);
    ASSERT_NE(sand->baseDotElementData, nullptr);
    EXPECT_EQ(sand->baseDotElementData->elementType, T::Sand);
    EXPECT_FLOAT_EQ(sand->baseDotElementData->position.x, 0.5f);
    EXPECT_EQ(world->listObject().size(), 3u);
    // Of the three items only the sand is material. The spark has its own counter, and the seed is
    // counted under Tree.
    EXPECT_EQ(world->cnt_dot_element(), 1);
    EXPECT_EQ(world->cnt_spark_element(), 1);
    EXPECT_EQ(world->CountOf(T::Tree), 1) << "a seed counts as the plant it grows into";

    spark->gameObject().SetActive(false);
    seed->gameObject().SetActive(false);
    EXPECT_EQ(spark->baseDotElementData, nullptr);
    EXPECT_EQ(world->listObject().size(), 1u);
    EXPECT_EQ(world->cnt_spark_element(), 0);
    EXPECT_EQ(world->CountOf(T::Tree), 0);
    // A record given back is handed out again, not grown.
    spark->gameObject().SetActive(true);
    EXPECT_EQ(world->listObject().size(), 2u);
    EXPECT_EQ(world->cnt_spark_element(), 1);
}

TEST_F(WorldRegistryRecordsTest, AnItemOfARegistryThatIsGoneLeavesTheNewOneAlone) {
    auto first = std::make_unique<WorldRegistry>();
    first->Publish();
    BaseDotElement* old = Item(T::Stone, 0);
    first.reset();  // its records are freed with it
    // The registry withdraws its own published pointer when destroyed, so nobody can reach it
    // through `instance` afterwards.
    EXPECT_EQ(IWorldRegistry::instance, nullptr);

    auto second = std::make_unique<WorldRegistry>();
    second->Publish();
    Item(T::Stone, 1);
    old->gameObject().SetActive(false);  // must not read the freed record nor count down here
    // The one item counted is the stone at x = 1. Had the old stone been subtracted here, the
    // counter would read 0.
    EXPECT_EQ(second->cnt_dot_element(), 1);
    EXPECT_EQ(second->listObject().size(), 1u);
}

TEST_F(WorldRegistryRecordsTest, ListsHoldAnObjectOnceInOrderAndTheNearestSkipsTheGone) {
    WorldRegistry world;
    auto at = [](float x) {
        engine::GameObject* g = engine::GameObject::Create("o");
        g->transform().SetPosition({x, 0, 0});
        return g;
    };
    engine::GameObject* self = at(0);
    engine::GameObject* near = at(1);
    engine::GameObject* tie = at(-1);
    engine::GameObject* gone = at(0.5f);
    // `near` is passed twice and goes in ahead of `tie`, which matters for the tie below. Five
    // calls leave four entries.
    for (engine::GameObject* g : {self, gone, near, tie, near}) world.Enlist(WorldList::Humans, g);
    EXPECT_EQ(world.List(WorldList::Humans).size(), 4u) << "listed once";
    engine::Destroy(gone);
    // The destroyed object at 0.5 would have been closest. `near` at 1 and `tie` at -1 are both
    // one unit away, so the order of enlisting decides.
    EXPECT_EQ(world.FindNearstHuman(self->transform()), near) << "never itself; ties keep the earlier";
    world.Delist(WorldList::Humans, near);
    world.Delist(WorldList::Humans, near);  // not listed: nothing happens
    EXPECT_EQ(world.FindNearstHuman(self->transform()), tie);
    // The Weapons list was never filled, and an empty list gives null.
    EXPECT_EQ(world.FindNearstWeapon(self->transform()), nullptr);
}

}  // namespace
