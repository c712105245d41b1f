/*
 * Checks tweens from start to finish: most tests start them through Tween's factory calls, step an
 * Engine by fixed frames and compare positions, callback counts and handle states. The fixture
 * gives each of its tests a new engine with one object to move. The pool test instead makes a
 * small TweenManager of its own and updates it directly. The last two tests need no engine and
 * look at the ease curves and at how callbacks store their captures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

constexpr float FRAME = 0.1f;  // big frames keep the arithmetic readable

// Members are built in this order: obj needs the engine's scene, and t needs obj. Since t refers
// into the object, a test that destroys obj must not use t afterwards.
struct TweenTest : ::testing::Test {
    Engine engine;
    GameObject* obj = engine.scene.CreateObject("mover");
    Transform& t = obj->transform();
};

TEST_F(TweenTest, CompletionRunsOnceAfterTheEndValueIsApplied) {
    int completions = 0;
    Vec3 seenAtCompletion{};
    TweenHandle h = Tween::Move(t, {4, 2, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
        // Read inside the callback, so the later comparison shows that the end position was
        // already written when OnComplete ran.
        seenAtCompletion = t.position();
    });
    engine.Run(2, FRAME);
    EXPECT_NEAR(t.position().x, 1.6f, 1e-4f) << "linear: 0.2 of 0.5 s done";
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(h.IsActive());
    // Twelve frames in all make 1.2 s, well past the 0.5 s length, so a second completion would be
    // counted.
    engine.Run(10, FRAME);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(seenAtCompletion, (Vec3{4, 2, 0}));
    EXPECT_FALSE(h.IsActive()) << "the handle goes stale once the tween ended";
    h.Kill(true);  // a stale handle does nothing
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float expectedX;
        int expectedCompletions;
    };
    // Both cases stop after 0.2 of 0.4 s, at x = 1. Kill(false) leaves x there and skips
    // OnComplete; Kill(true) moves x to 2 and calls it once.
    for (Case c : {Case{false, 1.0f, 0}, Case{true, 2.0f, 1}}) {
        t.SetPosition({0, 0, 0});
        int completions = 0;
        TweenHandle h = Tween::MoveX(t, 2, 0.4f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        engine.Run(2, FRAME);
        ASSERT_NEAR(t.position().x, 1.0f, 1e-4f);
        h.Kill(c.complete);
        // A tween that was still running would reach x = 2 in these frames, so the first case
        // would fail.
        engine.Run(5, FRAME);
        EXPECT_NEAR(t.position().x, c.expectedX, 1e-4f) << "complete=" << c.complete;
        EXPECT_EQ(completions, c.expectedCompletions) << "complete=" << c.complete;
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, KillByTargetEndsEveryTweenOnIt) {
    GameObject* other = engine.scene.CreateObject("other");
    int completions = 0;
    Tween::Move(t, {1, 0, 0}, 1).OnComplete([&] { ++completions; });
    Tween::Scale(t, {2, 2, 2}, 1).OnComplete([&] { ++completions; });
    // A Float tween only calls its setter and has no object of its own. SetTarget ties it to obj,
    // which is why killing by t counts it as the third.
    Tween::Float(0, 1, 1, [](float) {}).SetTarget(*obj).OnComplete([&] { ++completions; });
    TweenHandle untouched = Tween::Move(other->transform(), {1, 0, 0}, 1);
    engine.Tick(FRAME);
    // The result is the number of tweens ended. The fourth belongs to the other object, so it is
    // neither counted nor stopped.
    EXPECT_EQ(Tween::Kill(t, true), 3);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
    EXPECT_FALSE(Tween::IsTweening(t));
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(Tween::Kill(t), 0);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        float atOneAndAHalfLoops;
        float atEnd;
    };
    // Float 0 -> 1 over 1 s, linear, sampled after 1.5 s and after every loop ended.
    const Case cases[] = {
        {LoopType::Restart, 2, 0.5f, 1.0f},
        {LoopType::Yoyo, 2, 0.5f, 0.0f},  // back at the start
        {LoopType::Yoyo, 3, 0.5f, 1.0f},
        {LoopType::Incremental, 3, 1.5f, 3.0f},
    };
    // After 15 frames the second loop is half done: Restart gives 0.5, Yoyo 1 - 0.5 = 0.5, and
    // Incremental goes on from 1 to 1.5. Yoyo ends at 0 after two loops and at 1 after three,
    // because the third runs forwards again.
    for (const Case& c : cases) {
        float value = -1;
        int completions = 0;
        std::vector<float> samples;
        Tween::Float(0, 1, 1, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completions; });
        engine.Run(15, FRAME);
        EXPECT_NEAR(value, c.atOneAndAHalfLoops, 1e-3f) << "loop type " << static_cast<int>(c.type);
        // Restart and Yoyo both read 0.5 at this moment, so the direction shows only after one
        // more frame.
        if (c.type == LoopType::Yoyo) {
            float before = value;
            engine.Tick(FRAME);
            EXPECT_LT(value, before) << "the second loop runs backwards";
        }
        // At least 35 frames, or 3.5 s, have now passed, which covers the longest case of three
        // loops.
        engine.Run(20, FRAME);
        EXPECT_NEAR(value, c.atEnd, 1e-5f) << "loop type " << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, GameTimeStandsStillAtTimeScaleZeroRealTimeRuns) {
    float game = 0, real = 0;
    bool gameCall = false, realCall = false;
    // A Float tween follows game time unless SetUpdate(true) is given, while DelayedCall needs its
    // last argument set to false to do so. The four cover both kinds on both clocks.
    Tween::Float(0, 1, 1, [&](float v) { game = v; }).SetEase(Ease::Linear);
    Tween::Float(0, 1, 1, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Tween::DelayedCall(
        0.5f, [&] { gameCall = true; }, false);
    Tween::DelayedCall(0.5f, [&] { realCall = true; });  // real time by default
    Time::SetTimeScale(0);
    // Six frames are 0.6 s of real time, enough to pass the 0.5 s delay but not to finish the 1 s
    // tween.
    engine.Run(6, FRAME);
    EXPECT_EQ(game, 0.0f);
    EXPECT_NEAR(real, 0.6f, 1e-4f);
    EXPECT_FALSE(gameCall);
    EXPECT_TRUE(realCall);
    Time::SetTimeScale(1);
    // Game time counts from zero here, so the standstill must have added nothing: 0.6 and not 1.
    engine.Run(6, FRAME);
    EXPECT_NEAR(game, 0.6f, 1e-4f);
    EXPECT_TRUE(gameCall);
}

TEST_F(TweenTest, TweenOnADestroyedObjectEndsSilently) {
    int calls = 0;
    TweenHandle move = Tween::Move(t, {5, 0, 0}, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    TweenHandle bound = Tween::Float(0, 1, 1, [&](float) { ++calls; }).SetTarget(*obj);
    engine.Tick(FRAME);
    // The frame before the destruction may call back as usual; only calls from here on would be
    // wrong.
    calls = 0;
    Destroy(obj);
    engine.Run(20, FRAME);  // the object's memory is gone after the first of these frames
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(bound.IsActive());
    // Stale handles alone would not show that the slots were given back, so the count is checked
    // too.
    EXPECT_EQ(engine.tweens.liveCount(), 0u);
}

TEST_F(TweenTest, StartValueDelaySpeedAndRelative) {
    t.SetPosition({1, 0, 0});
    Tween::MoveX(t, 5, 0.2f).SetDelay(0.3f).SetEase(Ease::Linear);
    engine.Run(2, FRAME);
    t.SetPosition({3, 0, 0});  // moved during the delay: the tween starts from here
    // The four frames make 0.4 s: 0.3 s of delay and 0.1 s of the 0.2 s move. Half way from 3 to 5
    // is 4; a start value taken at creation would give 3, half way from 1 to 5.
    engine.Run(2, FRAME);
    EXPECT_NEAR(t.position().x, 4.0f, 1e-4f);

    GameObject* b = engine.scene.CreateObject("b");
    b->transform().SetPosition({2, 0, 0});
    int done = 0;
    // 4 units at 2 units per second, relative to where it starts.
    Tween::Move(b->transform(), {0, 4, 0}, 2).SetRelative().SetSpeedBased().OnComplete([&] { ++done; });
    // 4 units at 2 units per second take 2 s, or 20 frames. 19 are too few and 21 are enough,
    // which keeps the check clear of rounding at the exact end.
    engine.Run(19, FRAME);
    EXPECT_EQ(done, 0);
    engine.Run(2, FRAME);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(b->transform().position().y, 4.0f, 1e-5f);
    // A relative target is added to the start, so x stays at 2 instead of going to 0.
    EXPECT_NEAR(b->transform().position().x, 2.0f, 1e-5f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessRelative) {
    t.SetEulerAngles({0, 0, 350});
    // The short way is 20 degrees up through 360, so half the time adds 10 and lands on 0.
    // DeltaAngle is used because an angle close to 0 may also read as nearly 360.
    Tween::Rotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    engine.Run(5, FRAME);
    EXPECT_NEAR(mathf::DeltaAngle(t.eulerAngles().z, 0), 0, 0.01f) << "half way from 350 to 10 is 0, not 180";
    engine.Run(6, FRAME);
    EXPECT_NEAR(t.eulerAngles().z, 10, 0.01f);

    float seen = 0;
    GameObject* spinner = engine.scene.CreateObject("spinner");
    // Taken the short way, 360 degrees would shrink to no turn at all. Relative rotations keep the
    // whole amount, so half the time gives 180.
    Tween::Rotate(spinner->transform(), {0, 0, 360}, 1).SetRelative().SetEase(Ease::Linear).OnUpdate([&] {
        seen = spinner->transform().eulerAngles().z;
    });
    engine.Run(5, FRAME);
    EXPECT_NEAR(seen, 180, 0.01f) << "a relative +360 is a full turn";
}

TEST_F(TweenTest, CallbacksMayKillThemselvesAndStartOthers) {
    int updates = 0;
    // Declared before the tween is made so that the callback can capture it by reference and find
    // the finished handle when it runs.
    TweenHandle self;
    self = Tween::Float(0, 1, 1, [](float) {}).OnUpdate([&] {
        ++updates;
        // Kill(true) applies the final value, which calls OnUpdate again, and that call reaches
        // this line a second time. The inner Kill must do nothing, or the callback would call
        // itself without end.
        self.Kill(true);  // completing itself from inside its own callback
    });
    std::vector<std::string> order;
    Tween::MoveX(t, 1, 0.1f).OnComplete([&] {
        order.push_back("first");
        EXPECT_EQ(t.position().x, 1.0f);
        // Starts a tween on the same transform while the first is still completing, so the manager
        // has to accept new tweens during its own update.
        Tween::MoveX(t, 2, 0.1f).OnComplete([&] { order.push_back("second"); });
    });
    engine.Run(5, FRAME);
    EXPECT_EQ(updates, 2) << "once from the frame, once from the final value of Kill(true)";
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(t.position().x, 2.0f);
}

TEST_F(TweenTest, PausedTweensWaitAndStaleHandlesNeverReachANewTweenInTheirSlot) {
    float value = 0;
    TweenHandle h = Tween::Float(0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).Pause();
    engine.Run(5, FRAME);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    engine.Run(5, FRAME);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    h.Kill();
    engine.Tick(FRAME);  // the slot is recycled
    TweenHandle next = Tween::Float(0, 1, 1, [](float) {});
    // Shows that the slot really was reused. Without that, the check on Pause below would prove
    // nothing about stale handles.
    EXPECT_EQ(next.id().slot, h.id().slot);
    h.Pause();
    EXPECT_TRUE(next.IsPlaying());
}

TEST_F(TweenTest, BodyTweensDriveTheBodyThroughItsMoves) {
    // Created inactive so that the body is already kinematic when the object is switched on.
    GameObject* o = engine.scene.CreateObject("body", false);
    auto* body = o->AddComponent<Rigidbody>();
    body->SetBodyType(BodyType::Kinematic);
    o->SetActive(true);
    int done = 0;
    Tween::BodyMove(*body, {2, 1}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Tween::BodyRotate(*body, 90, 0.5f).SetEase(Ease::Linear);
    // 15 frames of 1/60 s are 0.25 s, half of the 0.5 s move. The 30 that follow bring it to 0.75
    // s, past the end.
    engine.Run(15, 1 / 60.0f);
    EXPECT_NEAR(body->position().x, 1.0f, 0.1f) << "half way after a quarter second";
    engine.Run(30, 1 / 60.0f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(body->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(body->position().y, 1.0f, 1e-3f);
    EXPECT_NEAR(body->rotation(), 90.0f, 1e-2f);
    EXPECT_NEAR(o->transform().position().x, 2.0f, 1e-3f) << "the body writes its pose back";

    // The tween is bound to the body, not to the object's transform, and must still end when the
    // object is destroyed.
    Tween::BodyMove(*body, {5, 5}, 1);
    Destroy(o);
    engine.Run(10, 1 / 60.0f);
    EXPECT_EQ(engine.tweens.liveCount(), 0u);
}

TEST(TweenPool, AFullPoolRefusesNewTweensWithAWarningAndRecovers) {
    Engine engine;
    TweenManager small(2);  // current for the calls below
    std::vector<std::string> warnings;
    // The sink holds a reference to the local vector, so it is taken out again before the checks.
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    int calls = 0;
    TweenHandle a = Tween::DelayedCall(0.05f, [&] { ++calls; });
    TweenHandle b = Tween::DelayedCall(0.05f, [&] { ++calls; });
    // The pool's two slots are taken. The refused call still returns a handle on which SetDelay
    // can be chained, though it is not active.
    TweenHandle c = Tween::DelayedCall(0.05f, [&] { ++calls; }).SetDelay(1);
    Log::SetSink({});
    EXPECT_TRUE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
    EXPECT_FALSE(c.IsActive());
    EXPECT_EQ(warnings.size(), 1u);
    // Steps the small manager directly, as the engine is not ticked in this test. 0.1 s passes
    // both 0.05 s delays and frees both slots.
    small.Update(0.1f, 0.1f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(small.liveCount(), 0u);
    EXPECT_TRUE(Tween::DelayedCall(1, [] {}).IsActive());
}

TEST(TweenEase, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
    const Ease all[] = {Ease::Linear,  Ease::InSine,    Ease::OutSine,   Ease::InOutSine, Ease::InQuad,
                        Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic,
                        Ease::OutBack, Ease::InBack,    Ease::OutBounce, Ease::OutElastic};
    for (Ease e : all) {
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-6f) << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-6f) << static_cast<int>(e);
        // A curve could return exact values at 0 and 1 and still jump just beside them; these two
        // samples would catch that.
        EXPECT_NEAR(EaseValue(e, 0.999f), 1, 0.02f) << "continuous at the end: " << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, 0.001f), 0, 0.02f) << "continuous at the start: " << static_cast<int>(e);
    }
    struct Mid {
        Ease ease;
        float t, expected;
    };
    // Values follow from the curve formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
    // InOutCubic at 0.75 is 1 - 4 * 0.25 * 0.25 * 0.25 = 0.9375. OutBounce first touches 1 at 1 /
    // 2.75.
    const Mid mids[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},    {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f}, {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Mid& m : mids)
        EXPECT_NEAR(EaseValue(m.ease, m.t), m.expected, 1e-4f) << static_cast<int>(m.ease) << " at " << m.t;
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f) << "overshoots";
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f) << "pulls back first";
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f) << "springs past the end";
}

TEST(TweenCallbackStorage, StoresSmallCapturesInPlaceAndRefusesLargeOnes) {
    struct Big {
        char bytes[64];
    };
    auto small = [p = static_cast<int*>(nullptr)] { (void)p; };
    auto large = [b = Big{}] { (void)b; };
    // Checked at compile time: a capture that is too big makes the type not constructible, so a
    // caller gets a build error and not a hidden allocation.
    static_assert(std::is_constructible_v<TweenCallback, decltype(small)>);
    static_assert(!std::is_constructible_v<TweenCallback, decltype(large)>,
                  "too big for the in-place buffer");

    // The shared pointer's use count tells how many copies of the capture are alive.
    auto state = std::make_shared<int>(0);
    {
        TweenCallback a = [state] { ++*state; };
        TweenCallback b = std::move(a);
        EXPECT_FALSE(a);
        b();
        // One count is the local state and one is the capture in b. If a had kept its own, there
        // would be three.
        EXPECT_EQ(state.use_count(), 2) << "moving hands the capture over without a copy";
    }
    EXPECT_EQ(*state, 1);
    EXPECT_EQ(state.use_count(), 1) << "destroyed exactly once";
}

}  // namespace
