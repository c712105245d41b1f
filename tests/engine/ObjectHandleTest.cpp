// Handles to pooled objects: one use of an object, not the object's memory.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Component.h"
#include "engine/ComponentRef.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"

using namespace engine;

namespace {

struct Part : Component {};

// Looks at a handle from inside its own activation and deactivation, and may spawn or return there.
struct Nested : Component {
    // Static, so one watched handle is seen from the handlers of every instance, whichever object
    // is being switched on or off.
    static ObjectRef* watched;
    static std::vector<bool>* seen;  // whether `watched` resolved, at each handler
    const Prefab* spawnOnDisable = nullptr;
    GameObject* returnOnEnable = nullptr;
    GameObject* spawned = nullptr;
    void Look() {
        if (watched && seen) seen->push_back(static_cast<bool>(*watched));
    }
    void OnEnable() override {
        Look();
        if (GameObject* g = returnOnEnable) {
            // Cleared before the call, so that the request is served once even if handlers run
            // again from inside it.
            returnOnEnable = nullptr;
            ObjectPool::Return(g);
        }
    }
    void OnDisable() override {
        Look();
        if (const Prefab* p = spawnOnDisable) {
            spawnOnDisable = nullptr;
            spawned = ObjectPool::Spawn(*p, {});
        }
    }
};
ObjectRef* Nested::watched = nullptr;
std::vector<bool>* Nested::seen = nullptr;

// The `crate` prefab has a child with a component of its own, so handles to parts can be tested
// along with handles to the root. The engine is declared first because the prefabs build into its
// current scene.
struct ObjectHandleTest : ::testing::Test {
    Engine engine;
    Prefab crate{"Crate", [](GameObject& root) {
                     root.AddComponent<Part>();
                     GameObject* lid = Scene::Current().CreateObject("lid");
                     lid->transform().SetParent(&root.transform(), false);
                     lid->AddComponent<Part>();
                 }};
    Prefab nested{"Nested", [](GameObject& root) { root.AddComponent<Nested>(); }};
    std::vector<bool> seen;
    // The statics point at locals and members of a single test and would dangle in the next one.
    void TearDown() override {
        Nested::watched = nullptr;
        Nested::seen = nullptr;
    }
};

TEST_F(ObjectHandleTest, ReuseEmptiesTheHandlesOfTheLastUseAndItsParts) {
    GameObject* box = ObjectPool::Spawn(crate, {});
    GameObject* lid = &box->transform().GetChild(0)->gameObject();
    const ObjectRef old(box), oldLid(lid);
    const ComponentRef<Part> oldPart(lid->GetComponent<Part>());

    ObjectPool::Return(box);
    EXPECT_EQ(old.Get(), box) << "returned but not yet handed out: it still exists, inactive";
    EXPECT_EQ(oldPart.Get(), lid->GetComponent<Part>());

    // The pool gives back the same address, so a raw pointer could not tell the two uses apart.
    // The handles can: the old ones to root, child and component all turn empty at this moment,
    // not at the return.
    ASSERT_EQ(ObjectPool::Spawn(crate, {}), box);
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldLid) << "the parts went out again with it";
    EXPECT_FALSE(oldPart);
    const ObjectRef fresh(box);
    EXPECT_EQ(fresh.Get(), box);
    EXPECT_EQ(ObjectRef(lid).Get(), lid);
    EXPECT_FALSE(old == fresh) << "a stale handle never equals one of the current use";
    EXPECT_EQ(fresh.id(), old.id()) << "the object keeps its identity";
    EXPECT_EQ(ObjectPool::Get().Find(crate)->lastActivated, fresh);
}

// Spawning the crate again renews the handles of its own parts. The rider hangs below it too but
// belongs to another pool, so its handle must hold until that pool hands it out.
TEST_F(ObjectHandleTest, APooledObjectRidingBelowIsLeftToItsOwnPool) {
    GameObject* box = ObjectPool::Spawn(crate, {});
    GameObject* rider = ObjectPool::Spawn(nested, {});
    rider->transform().SetParent(&box->transform(), false);
    const ObjectRef riderRef(rider);
    ObjectPool::Return(rider);  // back to its pool while still riding
    ObjectPool::Return(box);
    ASSERT_EQ(ObjectPool::Spawn(crate, {}), box);
    EXPECT_EQ(riderRef.Get(), rider) << "its own pool has not handed it out";
    EXPECT_EQ(ObjectPool::Spawn(nested, {}), rider) << "and still can";
    EXPECT_FALSE(riderRef);
}

// Handlers that spawn or return while another spawn or return is under way must leave both objects
// in a consistent state.
TEST_F(ObjectHandleTest, NestedSpawnAndReturnInsideHandlers) {
    // b waits in the pool; a's deactivation hands b out again from inside a's return.
    GameObject* a = ObjectPool::Spawn(nested, {});
    GameObject* b = ObjectPool::Spawn(nested, {});
    ObjectRef aRef(a), bRef(b);
    ObjectPool::Return(b);
    Nested::watched = &bRef;
    Nested::seen = &seen;
    a->GetComponent<Nested>()->spawnOnDisable = &nested;
    // Runs nested: a's deactivation looks at `bRef` (true), then spawns while only b is waiting,
    // since a is not back yet. b's activation looks again (false), and then a's return finishes.
    ObjectPool::Return(a);
    ASSERT_EQ(a->GetComponent<Nested>()->spawned, b);
    // a's deactivation saw b still waiting, b's own activation already saw the old handle empty
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(bRef);
    EXPECT_EQ(aRef.Get(), a) << "a went back after the nested spawn and waits there";

    // A reused object returns another from inside its own activation.
    Nested::watched = nullptr;
    const ObjectRef bNow(b);
    a->GetComponent<Nested>()->returnOnEnable = b;
    ASSERT_EQ(ObjectPool::Spawn(nested, {}), a) << "the last returned comes back first";
    EXPECT_FALSE(aRef);
    EXPECT_EQ(ObjectRef(a).Get(), a);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(bNow.Get(), b) << "returned inside a's activation, not handed out yet";
    // b was returned during a's activation, so it is now the one waiting. Its old handle held
    // through that wait and empties only here.
    ASSERT_EQ(ObjectPool::Spawn(nested, {}), b);
    EXPECT_FALSE(bNow);
}

}  // namespace

// Warming tops the pool up to the wanted number and does not add that many. One crate waits
// already, so `Warm(crate, 3)` builds two, and `Warm(crate, 2)` then finds three and builds none.
TEST(ObjectPoolWarmTest, WarmedObjectsWaitUnrunAndAreHandedOutInOrderBeforeAnyIsBuilt) {
    Engine engine;
    int built = 0;
    Prefab crate{"Crate", [&built](GameObject&) { ++built; }};
    GameObject* early = ObjectPool::Spawn(crate, {});
    ObjectPool::Return(early);
    ObjectPool::Warm(crate, 3);
    EXPECT_EQ(built, 3) << "one was waiting already";
    EXPECT_EQ(engine.scene.objectCount(), 3u);
    ObjectPool::Warm(crate, 2);
    EXPECT_EQ(built, 3) << "enough wait already";
    std::vector<GameObject*> out;
    // The first three come from the pool: numbers 2 and 3, which were warmed, then number 1, which
    // has been used before. The fourth finds the pool empty and is built.
    for (int i = 0; i < 4; ++i) out.push_back(ObjectPool::Spawn(crate, {1, 2, 0}));
    EXPECT_EQ(built, 4) << "only the fourth had to be built";
    EXPECT_EQ(out[0]->name(), "Crate (2)") << "warmed ones first, in the order made";
    EXPECT_EQ(out[1]->name(), "Crate (3)");
    EXPECT_EQ(out[2]->name(), "Crate (1)");
    EXPECT_EQ(out[3]->name(), "Crate (4)");
    EXPECT_TRUE(out[0]->activeSelf());
    EXPECT_EQ(out[0]->transform().position(), (Vec3{1, 2, 0}));
}
