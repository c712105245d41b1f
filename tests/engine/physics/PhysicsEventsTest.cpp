/*
 * Checks which objects hear about contacts and triggers, how often, and what happens when handlers
 * or updates return or destroy the objects involved. Watched objects write lines such as
 * "ground:enter:ball" (listener, event, other side) into one log shared by the test, and the tests
 * count or compare those lines after a number of steps. Small components defined here count calls
 * themselves or change the scene from inside a handler. A component has to ask for enter and exit,
 * and separately for stay, before it is served. Several tests clear the log midway, so later
 * checks see only what came after.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/physics/EdgeCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

struct PhysicsEventsTest : PhysicsFixture {};

TEST_F(PhysicsEventsTest, CollisionEnterStayExitReachTheBodyAndTheChildCollider) {
    GameObject* ground = StaticBox("ground", {0, 0}, {20, 1});
    Watch(ground);
    // The body object has no collider of its own: its child "foot" has one.
    GameObject* ball = Body("ball", {0, 1.5f});
    GameObject* foot = engine.scene.CreateObject("foot");
    foot->transform().SetParent(&ball->transform(), false);
    // The foot reaches 0.75 below the body's centre. From 1.5 it has 0.25 to fall to the ground's
    // top at 0.5, which takes about 12 of the 40 steps and leaves the rest for stays.
    foot->transform().SetLocalPosition({0, -0.5f, 0});
    foot->AddComponent<CircleCollider>()->SetRadius(0.25f);
    ContactLog* ballLog = Watch(ball);
    Watch(foot);
    ball->SetActive(true);

    Steps(40);
    ASSERT_EQ(Count("ground:enter:ball"), 1) << "the other side is the object owning the body";
    EXPECT_EQ(Count("ball:enter:ground"), 1);
    EXPECT_EQ(Count("foot:enter:ground"), 1) << "a child collider's own object hears its contacts too";
    EXPECT_GE(Count("ball:stay:ground"), 3);
    // Both sides of a pair are told in the same step, so their counts cannot drift apart.
    EXPECT_EQ(Count("ball:stay:ground"), Count("ground:stay:ball"));

    const Collision& c = ballLog->lastEnter;
    EXPECT_EQ(c.gameObject, ground);
    // The ground is a bare collider without a body, so there is none to report.
    EXPECT_EQ(c.rigidbody, nullptr);
    // Despite its name, otherCollider is the collider on the listener's own side, here the
    // child's.
    EXPECT_EQ(c.otherCollider, foot->GetComponent<Collider>());
    EXPECT_NEAR(c.normal.x, 0, 1e-3f);
    EXPECT_NEAR(c.normal.y, 1, 1e-3f) << "normal points from the other side towards this one";
    EXPECT_NEAR(c.point.y, 0.5f, 0.02f);
    // A fall of 0.25 ends at about 2.2 units a second. The sign matters: the relative velocity
    // points along the normal while the two sides approach.
    EXPECT_GT(Vec2::Dot(c.relativeVelocity, c.normal), 0.5f) << "approach speed, in world units";
    EXPECT_GE(c.contactCount, 1);

    ball->transform().SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_EQ(Count("ground:exit:ball"), 1);
    EXPECT_EQ(Count("ball:exit:ground"), 1);
    EXPECT_EQ(Count("foot:exit:ground"), 1);
}

TEST_F(PhysicsEventsTest, RestingPairsStopReportingStayOnceAsleep) {
    StaticBox("ground", {0, 0}, {20, 1});
    GameObject* ball = Ball("ball", {0, 0.76f});
    Watch(ball);
    Steps(200);
    ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
    // Only the ball is watched, so each further stay would add exactly one line.
    size_t before = log.size();
    Steps(10);
    EXPECT_EQ(log.size(), before);
    // The pair never separated, so waking the body must resume stay without a new enter.
    ball->GetComponent<Rigidbody>()->WakeUp();
    Steps(1);
    EXPECT_EQ(log.size(), before + 1);
    EXPECT_EQ(log.back(), "ball:stay:ground");
}

// Overrides nothing but the stay handler.
struct StayCounter : Component {
    // Asks for stay alone, so this also covers a component that never asked for enter and exit.
    StayCounter() { SetWantsContactStay(true); }
    int stays = 0;
    void OnCollisionStay(const Collision&) override { ++stays; }
};

TEST_F(PhysicsEventsTest, OneEnterAndExitPerColliderPairAcrossEdgeSegments) {
    // A floor of eight segments: the rolling ball meets several of them in turn.
    GameObject* floor = engine.scene.CreateObject("floor");
    std::vector<Vec2> points;
    // Nine points from x = -2 to 2, half a unit apart. The ball starts at -1.8, so passing -0.4
    // takes it over the joints at -1.5, -1 and -0.5.
    for (int i = 0; i <= 8; ++i) points.push_back({-2 + i * 0.5f, 0});
    floor->AddComponent<EdgeCollider>()->SetPoints(points);
    Watch(floor);
    GameObject* ball = Ball("ball", {-1.8f, 0.26f});
    auto* counter = ball->AddComponent<StayCounter>();
    ball->GetComponent<Rigidbody>()->SetVelocity({3, 0});
    Steps(40);
    EXPECT_GT(ball->transform().position().x, -0.4f) << "rolled across three segment joints";
    EXPECT_EQ(Count("floor:enter:ball"), 1);
    // Leaving one segment for the next must not count as leaving the floor, since events go by
    // pair of colliders and not by segment.
    EXPECT_EQ(Count("floor:exit:ball"), 0);
    EXPECT_GE(counter->stays, 30) << "a stay-only handler is found and served";
    ball->transform().SetPosition({0, 3, 0});
    Steps(1);
    EXPECT_EQ(Count("floor:exit:ball"), 1);
}

// Overrides every contact handler and counts the calls; asks only for what it is told to.
struct AskingCounter : Component {
    AskingCounter(bool contacts, bool stays) {
        SetWantsContacts(contacts);
        SetWantsContactStay(stays);
    }
    // Collisions and triggers share these counters, so the same checks serve the solid and the
    // trigger run.
    int enters = 0, stays = 0, exits = 0;
    void OnCollisionEnter(const Collision&) override { ++enters; }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision&) override { ++exits; }
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

TEST_F(PhysicsEventsTest, OnlyComponentsThatAskedHearContacts) {
    for (bool trigger : {false, true}) {
        // Nothing on the ground listens; the ball carries one counter per wish.
        GameObject* ground = StaticBox("ground", {0, 0}, {20, 1}, trigger);
        // Above a solid ground the ball starts 0.01 clear of it and drops on. In the trigger run
        // it starts inside the zone, with gravity off so that it stays there.
        GameObject* ball = Ball("ball", {0, trigger ? 0.3f : 0.76f});
        if (trigger) ball->GetComponent<Rigidbody>()->SetGravityScale(0);
        auto* none = ball->AddComponent<AskingCounter>(false, false);
        auto* contacts = ball->AddComponent<AskingCounter>(true, false);
        auto* stays = ball->AddComponent<AskingCounter>(false, true);
        auto* both = ball->AddComponent<AskingCounter>(true, true);
        // Ten steps give one enter and a run of stays; the jump away and one more step give the
        // exit.
        auto touchAndLeave = [&] {
            Steps(10);
            ball->transform().SetPosition({0, 5, 0});
            Steps(1);
        };
        touchAndLeave();
        EXPECT_EQ(none->enters + none->stays + none->exits, 0) << trigger;
        EXPECT_EQ(contacts->enters, 1) << trigger;
        EXPECT_EQ(contacts->exits, 1) << trigger;
        EXPECT_EQ(contacts->stays, 0) << trigger;
        EXPECT_EQ(stays->enters + stays->exits, 0) << trigger;
        EXPECT_GE(stays->stays, 3) << trigger;
        EXPECT_EQ(both->enters, 1) << trigger;
        EXPECT_EQ(both->exits, 1) << trigger;
        // Asking for enter and exit as well must not change how many stays arrive.
        EXPECT_EQ(both->stays, stays->stays) << trigger;

        // Asking later counts from the next contact on.
        none->SetWantsContacts(true);
        // The ball is back in contact for a second round. Only the late asker is checked after it,
        // as the other counters now hold the sums of both rounds.
        ball->transform().SetPosition({0, trigger ? 0.3f : 0.76f, 0});
        touchAndLeave();
        EXPECT_EQ(none->enters, 1) << trigger;
        EXPECT_EQ(none->exits, 1) << trigger;
        Destroy(ground);
        Destroy(ball);
        // Lets the destroyed pair leave the world before the next round builds a new ground in the
        // same place.
        Steps(1);
    }
}

// Override contact handlers: the first two never ask, the third asks for none.
struct ForgetfulListener : Component {
    void OnTriggerEnter(Collider&) override {}
};
struct ForgetfulStayer : Component {
    // Has asked for enter and exit but not for stay, so the warning expected for it names the stay
    // request only.
    ForgetfulStayer() { SetWantsContacts(true); }
    void OnCollisionEnter(const Collision&) override {}
    void OnTriggerStay(Collider&) override {}
};
struct DecidedListener : Component {
    // An explicit no is a decision too: it has to silence the warning just as a yes would.
    DecidedListener() { SetWantsContacts(false); }
    void OnCollisionExit(const Collision&) override {}
};

TEST_F(PhysicsEventsTest, DebugBuildsNameEachClassThatOverridesContactHandlersWithoutAsking) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check runs in debug builds";
#endif
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    // The template below refers to the component by this name, so it must be registered before the
    // JSON is read.
    ComponentRegistry::Get().Add<ForgetfulStayer>("ForgetfulStayer");
    auto prefab = Prefab::FromJson(R"({"name": "Stayer", "components": [{"type": "ForgetfulStayer"}]})",
                                   "Test/physics/forgetfulStayer");
    ASSERT_NE(prefab, nullptr);
    // The second round repeats each class, so a warning for each object instead of each class
    // would give four lines, not two. The listener is added before the template is instantiated,
    // which fixes the order of the two warnings checked below.
    for (int i = 0; i < 2; ++i) {
        GameObject* g = engine.scene.CreateObject("listener");
        g->AddComponent<ForgetfulListener>();
        g->AddComponent<DecidedListener>();
        prefab->Instantiate({}, {});
    }
    // An empty function takes the sink out again, as it writes to a vector that lives only in this
    // test.
    Log::SetSink({});
    ASSERT_EQ(warnings.size(), 2u) << "once per class";
    EXPECT_NE(warnings[0].find("ForgetfulListener"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("SetWantsContacts"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("ForgetfulStayer"), std::string::npos)
        << "made from a template: " << warnings[1];
    EXPECT_NE(warnings[1].find("SetWantsContactStay"), std::string::npos) << warnings[1];
}

// Trigger pairs in every combination of body kinds, including pairs Box2D never pairs by itself.
struct TriggerCase {
    const char* name;
    bool triggerHasBody;
    BodyType triggerType;
    bool otherHasBody;
    BodyType otherType;
    // False only where neither side can move: two static shapes are not expected to report each
    // other.
    bool expectEvents;
};
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

struct TriggerPairs : PhysicsFixture, ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerPairs, EnterStayExit) {
    const TriggerCase& tc = GetParam();
    Physics2D::SetGravity({0, 0});
    // Without a body the type is ignored, and the object is just a collider. The position is set
    // for both kinds because only Body takes it as an argument. The watcher is added before
    // activation, so it is in place for the first contact.
    auto make = [&](const char* name, Vec2 at, bool hasBody, BodyType type, bool trigger) {
        GameObject* obj = hasBody ? Body(name, at, type) : engine.scene.CreateObject(name, false);
        obj->transform().SetPosition({at.x, at.y, 0});
        auto* box = obj->AddComponent<BoxCollider>();
        box->SetTrigger(trigger);
        Watch(obj);
        obj->SetActive(true);
        return obj;
    };
    GameObject* zone = make("zone", {0, 0}, tc.triggerHasBody, tc.triggerType, true);
    make("other", {0.5f, 0}, tc.otherHasBody, tc.otherType, false);
    Steps(3);
    if (!tc.expectEvents) {
        EXPECT_TRUE(log.empty());
        return;
    }
    EXPECT_EQ(Count("zone:tenter:other"), 1);
    EXPECT_EQ(Count("other:tenter:zone"), 1);
    // Three steps give one enter and two stays, so the step that reports the enter does not report
    // a stay as well.
    EXPECT_EQ(Count("zone:tstay:other"), 2);
    EXPECT_EQ(Count("other:tstay:zone"), 2);
    zone->transform().SetPosition({10, 0, 0});
    // The first of these steps reports the exit; the second would expose a repeated exit or a late
    // stay.
    Steps(2);
    EXPECT_EQ(Count("zone:texit:other"), 1);
    EXPECT_EQ(Count("other:texit:zone"), 1);
    EXPECT_EQ(Count("zone:tstay:other"), 2) << "no stay after the exit";
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, TriggerPairs,
    ::testing::Values(
        TriggerCase{"KinematicTriggerOnStatic", true, BodyType::Kinematic, false, BodyType::Static, true},
        TriggerCase{"StaticTriggerAroundKinematic", false, BodyType::Static, true, BodyType::Kinematic, true},
        TriggerCase{"KinematicTriggerOnKinematic", true, BodyType::Kinematic, true, BodyType::Kinematic,
                    true},
        TriggerCase{"StaticBodyTriggerOnKinematic", true, BodyType::Static, true, BodyType::Kinematic, true},
        TriggerCase{"DynamicTriggerOnStatic", true, BodyType::Dynamic, false, BodyType::Static, true},
        TriggerCase{"StaticTriggerOnStatic", false, BodyType::Static, false, BodyType::Static, false}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

// A pooled ball resting on (or inside) something is returned to the pool.
struct PoolReturnCase {
    const char* name;
    bool trigger;
};
void PrintTo(const PoolReturnCase& c, std::ostream* os) { *os << c.name; }

struct PoolReturn : PhysicsFixture, ::testing::WithParamInterface<PoolReturnCase> {};

TEST_P(PoolReturn, TheOtherSideGetsExitAndTheReturnedSideNothing) {
    bool trigger = GetParam().trigger;
    Watch(StaticBox("ground", {0, 0}, {20, 1}, trigger));
    Prefab prefab("ball", [](GameObject& root) {
        root.AddComponent<Rigidbody>();
        root.AddComponent<CircleCollider>()->SetRadius(0.25f);
    });
    GameObject* ball = ObjectPool::Spawn(prefab, {0, 0.76f, 0});
    ball->SetName("ball");
    // The label is given explicitly, so the log lines do not depend on how the pool names its
    // objects.
    ContactLog* ballLog = Watch(ball, "ball");
    Steps(5);
    ASSERT_EQ(Count(trigger ? "ground:tenter:ball" : "ground:enter:ball"), 1)
        << ::testing::PrintToString(log);
    // From here on the log holds only what the return causes.
    log.clear();

    ObjectPool::Return(ball);
    Steps(1);
    // Compares the whole log, so a line from the returned ball, or a second exit for the ground,
    // would fail as well.
    EXPECT_EQ(log, std::vector<std::string>{trigger ? "ground:texit:ball" : "ground:exit:ball"});
    Steps(5);
    EXPECT_EQ(log.size(), 1u);
    // Catches handler calls on the ball after it went inactive, whichever event they were for.
    EXPECT_EQ(ballLog->callsWhileInactive, 0);

    // Reused far away: no stale pair, and the pose comes from the spawn.
    GameObject* again = ObjectPool::Spawn(prefab, {5, 5, 0});
    ASSERT_EQ(again, ball);
    Steps(1);
    // The spawn is far from the ground, so a new line here could only come from the old pair being
    // kept.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_GT(ball->transform().position().y, 4.9f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PoolReturn, ::testing::Values(PoolReturnCase{"Collision", false}, PoolReturnCase{"Trigger", true}),
    [](const ::testing::TestParamInfo<PoolReturnCase>& info) { return std::string(info.param.name); });

// Returns whatever touches it to the pool and spawns a replacement at the top.
struct Recycler : Component {
    Recycler() { SetWantsContacts(true); }
    const Prefab* prefab = nullptr;
    int returned = 0;
    // The return comes before the spawn, so the pool may hand the very same object out again while
    // contacts are still being delivered. The count picks the column: returned % 7 - 3 runs from
    // -3 to 3, for example 1 gives -2 and 7 gives -3.
    void OnCollisionEnter(const Collision& c) override {
        ObjectPool::Return(c.gameObject);
        ++returned;
        ObjectPool::Spawn(*prefab, {static_cast<float>(returned % 7) - 3, 4, 0});
    }
};

// A ball that also returns itself when it lands, so both sides return the same object in one delivery.
struct SelfReturn : Component {
    SelfReturn() {
        SetWantsContacts(true);
        SetWantsContactStay(true);
    }
    // whileInactive counts calls that reach the ball after it was returned, and the test expects
    // it to stay zero.
    int events = 0, whileInactive = 0;
    void OnCollisionEnter(const Collision&) override {
        ++events;
        // Tested before the return below, so the ball's own return is not counted against it; only
        // a call that comes after an earlier return is.
        if (!gameObject().activeInHierarchy()) ++whileInactive;
        ObjectPool::Return(&gameObject());
    }
    void OnCollisionStay(const Collision&) override {
        ++events;
        if (!gameObject().activeInHierarchy()) ++whileInactive;
    }
};

TEST_F(PhysicsEventsTest, ReturningAndSpawningInsideContactHandlersIsSafe) {
    GameObject* ground = StaticBox("ground", {0, 0}, {40, 1});
    Prefab prefab("drop", [](GameObject& root) {
        root.AddComponent<Rigidbody>();
        root.AddComponent<CircleCollider>()->SetRadius(0.2f);
        root.AddComponent<SelfReturn>();
    });
    auto* recycler = ground->AddComponent<Recycler>();
    // The recycler keeps a plain pointer, so the prefab has to outlive the steps below.
    recycler->prefab = &prefab;
    std::vector<GameObject*> drops;
    // The drops start between x = -4.5 and 4.05 and 0.3 higher each time, so the landings are
    // spread over many steps instead of falling in one delivery.
    for (int i = 0; i < 20; ++i)
        drops.push_back(ObjectPool::Spawn(prefab, {i * 0.45f - 4.5f, 1.0f + i * 0.3f, 0}));
    Steps(300);
    // With 20 drops, more than 40 returns means that objects went round through the pool
    // repeatedly.
    EXPECT_GT(recycler->returned, 40) << "objects keep landing, being returned and coming back";
    int active = 0;
    engine.scene.ForEachObject([&](GameObject& o) {
        // Only the drops carry this component, so the ground is left out of the count.
        if (auto* s = o.GetComponent<SelfReturn>()) {
            EXPECT_EQ(s->whileInactive, 0) << o.name();
            active += o.activeInHierarchy();
        }
    });
    // Each return by the recycler is matched by one spawn. Returning the same ball from both sides
    // must therefore not raise the number of active balls above the first 20.
    EXPECT_LE(active, 20);
}

// Destroys its own object on request, from a frame update or from its first contact.
struct SelfDestroy : Component {
    SelfDestroy() { SetWantsContacts(true); }
    // Two separate triggers, both off at first, so a test can choose the moment of destruction
    // after adding the component.
    bool inUpdate = false, onContact = false;
    void OnUpdate() override {
        if (inUpdate) Destroy(&gameObject());
    }
    void OnCollisionEnter(const Collision&) override {
        if (onContact) Destroy(&gameObject());
    }
};

TEST_F(PhysicsEventsTest, DestroyedSideGetsNothingAndItsPartnerNeverSeesFreedMemory) {
    Watch(StaticBox("ground", {0, 0}, {20, 1}));
    // Destroyed in a frame update: freed at the end of that frame, before the next delivery.
    GameObject* ball = Ball("ball", {0, 0.76f});
    Watch(ball);
    // The ball is 0.01 above the ground, and three steps of falling cover about 0.02, enough to
    // touch.
    Steps(3);
    ASSERT_EQ(Count("ground:enter:ball"), 1);
    ball->AddComponent<SelfDestroy>()->inUpdate = true;
    // A reference that tests false once the object is gone; the plain pointer must not be used
    // after that.
    ObjectRef ballRef(ball);
    Steps(1);  // the step still reports, then the update destroys it
    ASSERT_FALSE(ballRef);
    log.clear();
    // The ground was still paired with the ball when it was destroyed, so this is where an exit
    // naming a freed collider would turn up.
    Steps(3);
    EXPECT_EQ(Count("ground:exit:ball"), 0) << "its collider is gone: the event is skipped";

    // Destroyed inside a contact handler, with a second step in the same frame: still in memory.
    GameObject* other = Ball("other", {3, 0.75f});  // touching from the first step
    Watch(other);
    other->AddComponent<SelfDestroy>()->onContact = true;
    ObjectRef otherRef(other);
    // Each frame runs two fixed steps. The first can destroy the object in its handler, and the
    // second then has to deal with a pair whose object is marked for destruction but freed only
    // when the frame ends. The loop stops once the reference is empty.
    for (int i = 0; i < 10 && otherRef; ++i) engine.Tick(2 * Time::FIXED_STEP);
    ASSERT_FALSE(otherRef);
    EXPECT_EQ(Count("ground:enter:other"), 1);
    // The ground does get its exit this time, because the partner could still be named when the
    // pair ended.
    EXPECT_EQ(Count("ground:exit:other"), 1);
    for (auto& line : log) {
        // rfind with position 0 matches only at the start, so this asks whether the first ball was
        // the listener. The log was cleared after that ball was destroyed, so it must not appear
        // as one.
        EXPECT_NE(line.rfind("ball:", 0), 0u) << line;
        // The destroyed side is not told of its own exit, although the ground is.
        EXPECT_NE(line, "other:exit:ground");
    }
}

}  // namespace
