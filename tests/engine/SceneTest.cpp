/*
 * Checks the order and timing of component handlers while objects are activated, deactivated,
 * destroyed and pooled, along with object references, child search, transforms and rotations. The
 * handlers of the test components write lines to a journal reached through a global pointer; the
 * fixture aims it at its own list for the length of a test, and tests compare that list with the
 * expected sequence. The later scene tests turn per-frame calls on and off, both between frames
 * and from inside a running update pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/Time.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;

void Note(const std::string& line) {
    // Handlers may also run while no test is listening, and their lines are then dropped.
    if (journal) journal->push_back(line);
}

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    void OnCreate() override { Note(tag + ".create"); }
    void OnEnable() override { Note(tag + ".enable"); }
    void OnStart() override { Note(tag + ".start"); }
    void OnUpdate() override { Note(tag + ".update"); }
    void OnDisable() override { Note(tag + ".disable"); }
    void OnDestroy() override { Note(tag + ".destroy"); }
};

struct SceneTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    void SetUp() override { journal = &log; }
    // Members are destroyed in reverse order, so log goes before engine. With the pointer cleared
    // here, a handler that runs while the engine shuts down cannot write into a dead list.
    void TearDown() override { journal = nullptr; }
};

TEST_F(SceneTest, LifecycleOrderAcrossActivationAndReuse) {
    // Created inactive so that the component is in place before the first activation, which is
    // what sets off create and enable.
    GameObject* obj = engine.scene.CreateObject("a", false);
    obj->AddComponent<Recorder>("a");
    EXPECT_TRUE(log.empty()) << "an inactive object runs no handler";
    obj->SetActive(true);
    engine.Tick(1 / 60.f);
    obj->SetActive(false);
    // The second activation brings enable and update again but neither create nor start, which run
    // once in a component's life.
    obj->SetActive(true);
    engine.Tick(1 / 60.f);
    // Disable and destroy are called before Destroy returns; no tick follows before the log is
    // compared.
    Destroy(obj);
    EXPECT_EQ(log, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.update", "a.disable",
                                             "a.enable", "a.update", "a.disable", "a.destroy"}));
}

TEST_F(SceneTest, ParentActivationReachesChildrenCreateBeforeEnable) {
    GameObject* parent = engine.scene.CreateObject("p", false);
    GameObject* child = engine.scene.CreateObject("c", true);
    // The child is active itself, but under an inactive parent it does not count as active in the
    // hierarchy.
    child->transform().SetParent(&parent->transform());
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    EXPECT_FALSE(child->activeInHierarchy());
    // The whole subtree is created before the first enable, so an enable handler can rely on its
    // children having been through OnCreate.
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"p.create", "c.create", "p.enable", "c.enable"}));
    log.clear();
    // The child is now off by its own setting. Switching the parent off and on must leave it
    // alone, hence no further line from c.
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.disable", "p.disable", "p.enable"}));
}

TEST_F(SceneTest, DestroyedObjectNoLongerResolves) {
    GameObject* obj = engine.scene.CreateObject("x");
    ObjectRef ref(obj);
    EXPECT_EQ(ref.Get(), obj);
    Destroy(obj);
    // The reference goes null at once, not at the next tick.
    EXPECT_EQ(ref.Get(), nullptr);
    engine.Tick(1 / 60.f);
    GameObject* other = engine.scene.CreateObject("y");  // may reuse the slot
    // Even if the new object took over the old slot, the old reference must not lead to it.
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_NE(ObjectRef(other).Get(), nullptr);
}

TEST_F(SceneTest, TransformHierarchyMirrorsAndRotates) {
    GameObject* parent = engine.scene.CreateObject("p");
    GameObject* child = engine.scene.CreateObject("c");
    child->transform().SetParent(&parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    parent->transform().SetPosition({2, 3, 0});
    // A quarter turn about z takes the child's offset (1, 0) to (0, 1), so it lands at (2 + 0, 3 +
    // 1) = (2, 4).
    parent->transform().SetEulerAngles({0, 0, 90});
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    parent->transform().SetEulerAngles({0, 0, 0});
    // With the rotation undone and x mirrored, the offset becomes -1 and the child's x is 2 - 1 =
    // 1.
    parent->transform().SetLocalScale({-1, 1, 1});
    p = child->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-5) << "a negative x scale mirrors the children";
    // keeping the world pose when re-parenting
    child->transform().SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().position().x, 1, 1e-5);
    // The mirroring came from the parent, so after leaving it the child has to carry the -1 in its
    // own scale.
    EXPECT_NEAR(child->transform().lossyScale().x, -1, 1e-5);
}

TEST_F(SceneTest, RecursiveFindPrefersDirectChildrenOverDeeperMatches) {
    auto make = [&](const char* name, GameObject* parent) {
        GameObject* g = engine.scene.CreateObject(name);
        if (parent) g->transform().SetParent(&parent->transform());
        return g;
    };
    GameObject* root = make("root", nullptr);
    // Parented before second, which makes this the branch that the depth-first search enters
    // first.
    GameObject* first = make("first", root);
    GameObject* deep = make("target", first);
    GameObject* second = make("second", root);
    GameObject* direct = make("target", second);
    (void)deep;
    // "target" is a grandchild under the first child and a grandchild under the second, found depth-first
    EXPECT_EQ(root->transform().FindRecursive("target"), &deep->transform());
    // once it is also a direct child, the direct child wins
    GameObject* shallow = make("target", root);
    EXPECT_EQ(root->transform().FindRecursive("target"), &shallow->transform());
    // The search covers only what lies below the transform it is called on, so from here the
    // targets in the other branches do not compete.
    EXPECT_EQ(second->transform().FindRecursive("target"), &direct->transform());
    EXPECT_EQ(root->transform().FindRecursive("nothing"), nullptr);
}

// Counts its per-frame calls and notes its updates; may run an action from inside its update.
struct Switcher : Component {
    std::string tag;
    int updates = 0, fixeds = 0, lates = 0;
    std::function<void()> once;  // run inside the next update, then dropped
    explicit Switcher(std::string t = "s") : tag(std::move(t)) {}
    void OnUpdate() override {
        // Counted and noted before the action runs, so an update that switches its own component
        // off still shows up.
        ++updates;
        Note(tag);
        // The exchange empties once before the call, so the action runs a single time and could
        // set a new one without having it wiped afterwards.
        if (auto action = std::exchange(once, nullptr)) action();
    }
    void OnFixedUpdate() override { ++fixeds; }
    void OnLateUpdate() override { ++lates; }
};

// One frame with exactly one physics step.
void Frame(Engine& engine) {
    // A tick as long as one fixed step gives one fixed, one normal and one late update, so the
    // three counters rise together.
    engine.Tick(Time::FIXED_STEP);
}

TEST_F(SceneTest, EachUpdateWishSwitchesAtOnceAndLastsThroughDeactivation) {
    // Pairs a setter with the counter it should affect, by member pointer, so that the same steps
    // can run for the three kinds of call.
    struct Kind {
        const char* name;
        void (Component::*set)(bool);
        int Switcher::*calls;
    };
    const Kind kinds[] = {{"update", &Component::SetWantsUpdate, &Switcher::updates},
                          {"fixed", &Component::SetWantsFixedUpdate, &Switcher::fixeds},
                          {"late", &Component::SetWantsLateUpdate, &Switcher::lates}};
    for (const Kind& k : kinds) {
        GameObject* obj = engine.scene.CreateObject(k.name);
        auto* s = obj->AddComponent<Switcher>();
        Frame(engine);
        ASSERT_EQ(s->*k.calls, 1) << k.name;
        (s->*k.set)(false);
        Frame(engine);
        EXPECT_EQ(s->*k.calls, 1) << k.name << ": off";
        // After two frames the switched kind has 1 call and the other two have 2 each: 1 + 2 + 2 =
        // 5.
        EXPECT_EQ(s->updates + s->fixeds + s->lates, 5) << k.name << ": the other two still run";
        (s->*k.set)(true);
        Frame(engine);
        EXPECT_EQ(s->*k.calls, 2) << k.name << ": on again";

        (s->*k.set)(false);
        // Going inactive and back must not reset the setting to its default of on.
        obj->SetActive(false);
        obj->SetActive(true);
        Frame(engine);
        EXPECT_EQ(s->*k.calls, 2) << k.name << ": still off after reactivation";
        obj->SetActive(false);
        (s->*k.set)(true);  // switched on while inactive
        // Being switched on is not enough: the setting is remembered, but calls wait until the
        // object is active.
        Frame(engine);
        EXPECT_EQ(s->*k.calls, 2) << k.name << ": an inactive object is not called";
        obj->SetActive(true);
        Frame(engine);
        EXPECT_EQ(s->*k.calls, 3) << k.name << ": on once it is active again";
        Destroy(obj);
    }
}

TEST_F(SceneTest, SwitchingFromInsideTheUpdatePass) {
    GameObject* obj = engine.scene.CreateObject("o");
    auto* a = obj->AddComponent<Switcher>("a");
    auto* b = obj->AddComponent<Switcher>("b");
    auto* c = obj->AddComponent<Switcher>("c");
    auto* d = obj->AddComponent<Switcher>("d");
    // The actions capture locals by reference, which holds because they run in the Frame calls of
    // this same test.
    a->once = [&] { b->SetWantsUpdate(false); };  // one that has not run yet
    c->once = [&] {
        a->SetWantsUpdate(false);  // one that ran already: off and on again
        a->SetWantsUpdate(true);
    };
    d->once = [&] { d->SetWantsUpdate(false); };  // itself
    // Updates run in the order the components were added. a switches b off before its turn comes,
    // and d completes the call in which it switches itself off.
    Frame(engine);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "d"})) << "b skipped, a not called twice";
    log.clear();
    // Switching off and on cost a its old place at the front: it was added again at the end, so c
    // now comes first.
    Frame(engine);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a"})) << "a runs again, behind those that stayed";
    log.clear();
    // c switches b on in mid-pass. b joins the list behind a but is not called in this pass; it
    // first shows up in the frame after.
    c->once = [&] { b->SetWantsUpdate(true); };
    Frame(engine);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a"})) << "switched on during a pass: from the next one";
    log.clear();
    Frame(engine);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(SceneTest, UpdateWishesLastThroughAPoolReturnAndReuse) {
    // This prefab is built by a function instead of JSON; the function adds the component to the
    // new object.
    Prefab prefab("Grain", [](GameObject& g) { g.AddComponent<Switcher>(); });
    GameObject* obj = ObjectPool::Spawn(prefab, {});
    auto* s = obj->GetComponent<Switcher>();
    Frame(engine);
    // The action runs inside the second update, so the count stands at 2 when the calls stop.
    s->once = [&] { s->SetWantsUpdate(false); };
    Frame(engine);
    ObjectPool::Return(obj);
    // The test needs the very same object back, since s still points at its component and the
    // count goes on from there.
    ASSERT_EQ(ObjectPool::Spawn(prefab, {}), obj);
    Frame(engine);
    EXPECT_EQ(s->updates, 2) << "reused, it is still off";
    ObjectPool::Return(obj);
    // A change made while the object lies in the pool takes effect at the next spawn, and the
    // count goes from 2 to 3.
    s->SetWantsUpdate(true);  // while in the pool
    ASSERT_EQ(ObjectPool::Spawn(prefab, {}), obj);
    Frame(engine);
    EXPECT_EQ(s->updates, 3);
}

TEST(EulerTest, RoundTripsAngles) {
    const Vec3 cases[] = {{0, 0, 0}, {0, 0, 45}, {0, 180, 0}, {30, 0, 0}, {10, 20, 30}, {0, 0, 270}};
    for (Vec3 e : cases) {
        Vec3 r = Quat::Euler(e).EulerAngles();
        // Compares the rotations and not the angles, because different angle triples can describe
        // one rotation: 270 degrees about z is the same turn as -90.
        Quat a = Quat::Euler(e), b = Quat::Euler(r);
        float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        // A quaternion and its negative stand for the same rotation, so a dot product of -1 is as
        // good as 1.
        EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4) << e.x << "," << e.y << "," << e.z;
    }
    // Fixes the direction of positive angles, x towards y, which the round trip above would not
    // catch if both conversions were flipped.
    Vec3 z = Quat::Euler(0, 0, 90) * Vec3{1, 0, 0};
    EXPECT_NEAR(z.y, 1, 1e-5);
}

}  // namespace
