/*
 * Plays animation controllers written as JSON and checks their states, triggers, events and the
 * properties their tracks drive. The suite registers one controller under a path, and each fixture
 * test builds a small hero from a prefab naming that path, with two components that record
 * animation events into a shared list. Tests then advance the engine in frames of 0.1 s and
 * compare state names, the event list and child properties with values worked out from the clip
 * data. The tests without the fixture cover layers, extremely short loops and controllers that
 * must be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/RegisterEngine.h"
#include "engine/Resources.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Long enough to keep the sums simple; event times such as 0.45 and 0.15 fall between two frames,
// so rounding does not decide on which one they fire.
constexpr float FRAME = 0.1f;

// Idle loops and moves Body; "run" leads from Idle only, "hit" from anywhere; Hit ends back in Idle.
constexpr const char* CONTROLLER = R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true,
       "tracks": [{"path": "Body", "property": "localPosition.x", "keys": [[0, 0], [1, 2]]}],
       "events": [{"time": 0.45, "name": "Step"}]}},
    {"name": "Run", "clip": {"length": 0.5, "loop": true}},
    {"name": "Hit", "next": "Idle",
     "clip": {"length": 0.3, "events": [{"time": 0.3, "name": "HitEnd"}, {"time": 0.15, "name": "Ouch"}]}},
    {"name": "Dead", "clip": {"length": 0.2}},
    {"name": "Flash", "clip": {"length": 0.4, "tracks": [
       {"path": "Body/Face", "property": "sprite", "keys": [[0, "builtin/square"], [0.2, "builtin/circle"]]},
       {"path": "Body/Face", "property": "color.a", "keys": [[0, 1], [0.4, 0]]},
       {"path": "Body", "property": "localRotation", "keys": [[0, 0], [0.4, 40]]}]}}
  ],
  "transitions": [
    {"from": "Idle", "to": "Run", "trigger": "run"},
    {"to": "Hit", "trigger": "hit"},
    {"from": "Run", "to": "Dead", "trigger": "die"}
  ]
})";

struct Recorder : Component {
    // Not owned, and used without a null check, so it has to be set before the first event can
    // arrive.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    // The event at which the handler switches its own object off, in the middle of a delivery.
    std::string deactivateOn;
    bool OnAnimationEvent(std::string_view name) override {
        // Recorded before the object is switched off, so the event that causes this still appears
        // in the list.
        log->push_back(tag + ":" + std::string(name));
        if (name == deactivateOn) gameObject().SetActive(false);
        // Returning true does not keep the event from the next component: the tests expect both
        // recorders to get it.
        return true;
    }
};

struct AnimatorTest : ::testing::Test {
    static void SetUpTestSuite() {
        RegisterEngineComponents();
        auto c = AnimatorController::FromJson(CONTROLLER, "Test/anim/hero");
        ASSERT_NE(c, nullptr);
        // Makes the controller known under this path, which is how the prefab in SetUp finds it
        // without a file.
        AnimatorController::Add("Test/anim/hero", std::move(c));
    }
    Engine engine;
    std::vector<std::string> events;
    GameObject* hero = nullptr;
    GameObject* body = nullptr;
    Animator* anim = nullptr;
    Recorder* first = nullptr;
    Recorder* second = nullptr;

    void SetUp() override {
        auto prefab = Prefab::FromJson(R"({"name": "Hero",
            "components": [{"type": "Animator", "controller": "Test/anim/hero"}],
            "children": [{"name": "Body", "children": [{"name": "Face",
                "components": [{"type": "SpriteRenderer"}]}]}]})",
                                       "Test/anim/heroTemplate");
        ASSERT_NE(prefab, nullptr);
        // Kept inactive so that the recorders can be added and given their list before the
        // animator starts to play.
        hero = prefab->InstantiateInactive({}, {});
        first = hero->AddComponent<Recorder>();
        second = hero->AddComponent<Recorder>();
        first->log = second->log = &events;
        first->tag = "first";
        second->tag = "second";
        hero->SetActive(true);
        anim = hero->GetComponent<Animator>();
        // Find gives null when there is no such child; body then stays null and the assertion
        // below reports it.
        body = hero->transform().Find("Body") ? &hero->transform().Find("Body")->gameObject() : nullptr;
        ASSERT_NE(anim, nullptr);
        ASSERT_NE(body, nullptr);
    }
};

TEST_F(AnimatorTest, TriggersSwitchStatesFromTheirStateOrFromAnyState) {
    EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
    anim->SetTrigger("die");  // no way from Idle: it waits, set, until a transition uses it
    engine.Tick(FRAME);
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_TRUE(anim->IsTriggerSet("die"));
    // Run does have a transition on "die", so if the trigger were left set, the hero would go on
    // to Dead soon after entering Run.
    anim->ResetTrigger("die");
    anim->SetTrigger("run");
    // An unknown trigger name must not disturb the "run" trigger set just before.
    anim->SetTrigger("no such trigger");
    engine.Tick(FRAME);
    EXPECT_TRUE(anim->IsInState("Run"));
    EXPECT_FALSE(anim->IsTriggerSet("run")) << "used up by the transition";
    engine.Tick(FRAME);
    EXPECT_TRUE(anim->IsInState("Run")) << "the reset trigger must not fire later";
    anim->SetTrigger("hit");
    // The "hit" transition has no "from" in the JSON, so it can be taken from Run although Run
    // does not mention it.
    engine.Tick(FRAME);
    EXPECT_TRUE(anim->IsInState("Hit")) << "from any state";
    anim->SetTrigger("die");
    engine.Tick(FRAME);
    EXPECT_TRUE(anim->IsInState("Hit")) << "die leads from Run only";
}

TEST_F(AnimatorTest, EventsReachEveryComponentAtTheirTimeOnEveryLoop) {
    engine.Run(4, FRAME);
    EXPECT_TRUE(events.empty()) << "0.4 s played, the event is at 0.45";
    engine.Tick(FRAME);
    EXPECT_EQ(events, (std::vector<std::string>{"first:Step", "second:Step"}));
    // Nine more frames bring the time to 1.4 s, just short of 1.45 s, where the second loop
    // reaches the event.
    engine.Run(9, FRAME);
    EXPECT_EQ(events.size(), 2u);
    engine.Tick(FRAME);  // 1.5 s: the second loop passes 0.45 again
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(AnimatorTest, AHandlerThatDeactivatesTheObjectStopsTheDelivery) {
    first->deactivateOn = "Step";
    engine.Run(5, FRAME);
    // Both recorders sit on the same object. The first one switches it off, so the second is no
    // longer told about the same event.
    EXPECT_EQ(events, std::vector<std::string>{"first:Step"});
    EXPECT_FALSE(hero->activeInHierarchy());
}

TEST_F(AnimatorTest, ANonLoopingClipEndsThroughItsExitTransition) {
    anim->SetTrigger("hit");
    // 0.2 s into Hit: past the event at 0.15 s, not yet at the end at 0.3 s.
    engine.Run(2, FRAME);
    EXPECT_TRUE(anim->IsInState("Hit"));
    // The JSON lists HitEnd ahead of Ouch; the events fire by their time, not by their place in
    // the list.
    EXPECT_EQ(events, (std::vector<std::string>{"first:Ouch", "second:Ouch"}));
    engine.Run(2, FRAME);  // 0.4 s into a 0.3 s clip
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_EQ(events,
              (std::vector<std::string>{"first:Ouch", "second:Ouch", "first:HitEnd", "second:HitEnd"}))
        << "events at the very end fire before the state is left, once";
    EXPECT_NEAR(anim->normalizedTime(), 0.1f, 1e-4f) << "the rest of the frame is played in the next state";
    // Hit ends 0.3 s into its 0.4 s, which leaves 0.1 s for Idle. Body moves from 0 to 2 in 1 s
    // there, so x is 0.2.
    EXPECT_NEAR(body->transform().localPosition().x, 0.2f, 1e-4f);

    anim->Play("Dead");  // no exit: it holds its last frame
    engine.Run(5, FRAME);
    EXPECT_TRUE(anim->IsInState("Dead"));
    // 0.5 s of a 0.2 s clip: the normalized time runs on past 1 and is not held at the end, even
    // though the pose is.
    EXPECT_GT(anim->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, TracksDriveChildPropertiesAndSprites) {
    // 0.5 s is half way between the keys 0 at 0 s and 2 at 1 s, so x is 1.
    engine.Run(5, FRAME);
    EXPECT_NEAR(body->transform().localPosition().x, 1.0f, 1e-4f) << "linear between the keys";
    auto* face = body->transform().Find("Face")->gameObject().GetComponent<SpriteRenderer>();
    anim->Play("Flash");
    EXPECT_EQ(face->sprite, Resources::LoadSprite("builtin/square")) << "Play applies the pose at once";
    EXPECT_FLOAT_EQ(face->color.a, 1.0f);
    // 0.3 s is three quarters of the 0.4 s clip: alpha falls from 1 to 1 - 0.75 = 0.25 and the
    // rotation reaches 0.75 * 40 = 30 degrees. The sprite does not blend; it has changed at its
    // key at 0.2 s.
    engine.Run(3, FRAME);
    EXPECT_EQ(face->sprite, Resources::LoadSprite("builtin/circle"));
    EXPECT_NEAR(face->color.a, 0.25f, 1e-4f);
    EXPECT_NEAR(body->transform().localEulerAngles().z, 30.0f, 1e-3f);

    // The last argument is a normalized start time, the one before it the layer. Half way through
    // Idle puts Body at x = 1 again, without a tick.
    anim->Play("Idle", 0, 0.5f);
    EXPECT_NEAR(body->transform().localPosition().x, 1.0f, 1e-4f);
    anim->speed = 2;
    engine.Tick(FRAME);
    // At double speed the 0.1 s frame advances the 1 s clip by 0.2, from 0.5 to 0.7.
    EXPECT_NEAR(anim->normalizedTime(), 0.7f, 1e-4f);
}

TEST_F(AnimatorTest, ReactivationStartsAgainInTheDefaultStateWithNoTriggers) {
    anim->Play("Run");
    // From Run this trigger would lead to Dead, so it would matter if it outlived the
    // deactivation.
    anim->SetTrigger("die");
    hero->SetActive(false);
    hero->SetActive(true);
    // Checked without a tick: the reset is complete once SetActive returns.
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_FALSE(anim->IsTriggerSet("die"));
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f);
}

TEST(AnimatorLayers, EachLayerHasItsOwnState) {
    Engine engine;
    auto c = AnimatorController::FromJson(R"({"layers": [
        {"name": "Body", "states": [{"name": "Walk", "clip": {"length": 1, "loop": true}},
                                    {"name": "Sit", "clip": {"length": 1}}]},
        {"name": "Face", "defaultState": "Blink", "states": [{"name": "Smile", "clip": {"length": 1}},
                                                             {"name": "Blink", "clip": {"length": 0.2}, "next": "Smile"}]}
    ]})",
                                          "Test/anim/layers");
    ASSERT_NE(c, nullptr);
    GameObject* obj = engine.scene.CreateObject("o");
    auto* anim = obj->AddComponent<Animator>();
    anim->SetController(c.get());
    ASSERT_EQ(anim->layerCount(), 2);
    // The Body layer names no default state and starts in its first one, Walk; Face names Blink,
    // which is listed second.
    EXPECT_EQ(anim->GetCurrentStateName(0), "Walk");
    EXPECT_EQ(anim->GetCurrentStateName(1), "Blink");
    anim->Play("Sit", 0);
    // 0.3 s is enough for Blink to play its 0.2 s and move on to Smile. Playing Sit on layer 0
    // must not hold that up or restart it.
    engine.Run(3, FRAME);
    EXPECT_EQ(anim->GetCurrentStateName(0), "Sit");
    EXPECT_EQ(anim->GetCurrentStateName(1), "Smile");
    EXPECT_TRUE(anim->IsInState("Smile", 1));
    EXPECT_FALSE(anim->IsInState("Smile", 0));
}

// So short a loop that a frame spans more loops than a double counts one by one.
TEST(AnimatorLoops, ATinyLoopingClipFiresAtMostAFewLoopsOfEventsAFrame) {
    RegisterEngineComponents();
    Engine engine;
    auto c = AnimatorController::FromJson(R"({"states": [{"name": "A", "clip": {"length": 1e-30, "loop": true,
                                                          "events": [{"time": 0, "name": "e"}]}}]})",
                                          "Test/anim/tiny");
    ASSERT_NE(c, nullptr);
    GameObject* obj = engine.scene.CreateObject("o");
    std::vector<std::string> events;
    auto* rec = obj->AddComponent<Recorder>();
    rec->log = &events;
    obj->AddComponent<Animator>()->SetController(c.get());
    // A 0.1 s frame spans about 1e29 loops. Above 2^53, about 9e15, adding 1 to a double can leave
    // it unchanged, so a count that goes up loop by loop would never reach its end.
    engine.Run(3, FRAME);
    // An upper bound of 5 events for each of the 3 frames; how many fire below that is left open.
    EXPECT_LE(events.size(), 3u * 5u) << "at most a few loops' events a frame";
}

TEST(AnimatorData, BadControllersAreRefusedWithAWarning) {
    // Each text breaks a rule of the format: no states, names of states that do not exist, a state
    // name used twice, an unknown track property, a transition without a trigger, values of the
    // wrong type, or numbers a float cannot hold. A bad value deep inside a clip refuses the whole
    // controller.
    const char* bad[] = {
        R"({"states": []})",
        R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Nowhere", "trigger": "t"}]})",
        R"({"states": [{"name": "A", "next": "B"}]})",
        R"({"states": [{"name": "A"}, {"name": "A"}]})",
        R"({"states": [{"name": "A", "clip": {"length": 1, "tracks": [{"property": "mass", "keys": [[0, 1]]}]}}]})",
        R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "localScale.x", "keys": [[0, "big"]]}]}}]})",
        R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})",
        R"({"states": [{"name": "A"}], "defaultState": "B"})",
        R"([1, 2])",
        R"({"states": [{"name": "A", "clip": {"name": true}}]})",
        R"({"layers": [{"name": 5, "states": [{"name": "A"}]}]})",
        R"({"states": [{"name": "A", "speed": 1e39}]})",
        R"({"states": [{"name": "A", "clip": {"length": 1e39}}]})",
        R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "localScale.x",
                                                          "keys": [[0, 1e39]]}]}}]})",
    };
    for (const char* text : bad) {
        int warnings = 0;
        Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
        auto c = AnimatorController::FromJson(text, "Test/anim/bad");
        // The sink refers to the local counter, so it is taken out before that goes out of scope
        // at the end of the pass.
        Log::SetSink({});
        EXPECT_EQ(c, nullptr) << text;
        // At least one, since the number of messages for a refused controller is not fixed here.
        EXPECT_GE(warnings, 1) << text;
    }
    EXPECT_EQ(AnimatorController::Load("Test/anim/no such controller"), nullptr);
}

}  // namespace
