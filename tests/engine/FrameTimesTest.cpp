// A frame's time, phase by phase, for the reader that asked for it.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/FrameTimes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderable.h"
#include "tests/common/HeadlessFixture.h"

using namespace engine;
using namespace render_test;

namespace {

using Clock = std::chrono::steady_clock;
// Long enough to outweigh the rest of a small headless frame, so that the phase holding it stands
// out.
constexpr double SLOW_MS = 4;

// Busy-waits on the steady clock for at least 4000 microseconds, so the time really passes inside
// the callback that called it.
void Spin() {
    const Clock::time_point until =
        Clock::now() + std::chrono::microseconds(static_cast<int>(SLOW_MS * 1000));
    while (Clock::now() < until) {
    }
}

enum class Where { FixedUpdate, Update, LateUpdate, Contact, Drawing };

// Takes SLOW_MS in one place of the frame, once.
struct SlowOnce : Renderable {
    // The contact case depends on `OnCollisionEnter` being called, so the component asks for
    // contacts.
    SlowOnce() { SetWantsContacts(true); }
    Where where = Where::Update;
    bool hasRun = false;
    // Every callback comes through here, but only the chosen one spins, and only the first time.
    // `hasRun` also tells the test which frame to judge.
    void Once(Where here) {
        if (here != where || hasRun) return;
        hasRun = true;
        Spin();
    }
    void OnFixedUpdate() override { Once(Where::FixedUpdate); }
    void OnUpdate() override { Once(Where::Update); }
    void OnLateUpdate() override { Once(Where::LateUpdate); }
    void OnCollisionEnter(const Collision&) override { Once(Where::Contact); }
    void Render(RenderContext&) override { Once(Where::Drawing); }
};

// The engine writes into `times` through the pointer it is given, so after each tick the fields
// hold that frame's figures. The camera is there for the drawing phase.
struct FrameTimesTest : HeadlessFixture {
    FrameTimes times;
    void SetUp() override {
        HeadlessFixture::SetUp();
        MakeCamera();
        engine.SetFrameTimes(&times);
    }
};

TEST_F(FrameTimesTest, TimeGoesToThePhaseThatSpentIt) {
    const struct {
        Where where;
        double FrameTimes::*phase;
        const char* name;
    } cases[] = {
        {Where::FixedUpdate, &FrameTimes::logicMs, "fixed update: logic"},
        {Where::Update, &FrameTimes::logicMs, "frame update: logic"},
        {Where::LateUpdate, &FrameTimes::logicMs, "late update: logic"},
        {Where::Contact, &FrameTimes::simulationMs, "contact delivered by the step: simulation"},
        {Where::Drawing, &FrameTimes::drawingMs, "drawing"},
    };
    // One ground serves all the cases. Its top is at y = 0.5 and a ball of radius 0.25 starts at y
    // = 1, so the ball has 0.25 to fall before the contact.
    GameObject* ground = GameObject::Create("ground");
    ground->AddComponent<BoxCollider>()->SetSize({4, 1});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A falling ball meets the ground after a few steps; the slow part runs on its own object.
        GameObject* ball = GameObject::Create("ball");
        ball->transform().SetPosition({0, 1, 0});
        ball->AddComponent<Rigidbody>();
        ball->AddComponent<CircleCollider>()->SetRadius(0.25f);
        auto* slow = ball->AddComponent<SlowOnce>();
        slow->where = c.where;
        double wall = 0;
        // Stops right after the frame in which the slow part ran, so `times` and `wall` both
        // belong to that frame. The 120 frames, 2 s of game time, are only a limit.
        for (int frame = 0; frame < 120 && !slow->hasRun; ++frame) {
            const Clock::time_point t0 = Clock::now();
            engine.Tick(1 / 60.f);
            wall = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            EXPECT_LE(times.simulationMs + times.logicMs + times.drawingMs, wall)
                << "no time is counted twice";
        }
        ASSERT_TRUE(slow->hasRun);
        const double mine = times.*c.phase;
        const double all = times.simulationMs + times.logicMs + times.drawingMs;
        // Three checks from different sides: the phase holds the whole 4 ms, it outweighs the
        // other two together, and the three phases make up at least half of the time measured
        // around the tick.
        EXPECT_GE(mine, SLOW_MS);
        EXPECT_GT(mine, all - mine);
        EXPECT_GE(all, wall * 0.5) << "the phases cover the frame";
        Destroy(ball);
        // One more tick after the destruction, so the old ball is out of the way before the next
        // starts at the same place.
        engine.Tick(1 / 60.f);
    }
}

TEST_F(FrameTimesTest, StepsAndDrawingPerFrameAndOnlyForAReader) {
    // Six frames of 1/60 s hold five steps of 0.02 s, at most one a frame.
    int steps = 0;
    for (int i = 0; i < 6; ++i) {
        engine.Tick(1 / 60.f);
        EXPECT_LE(times.physicsSteps, 1);
        if (times.physicsSteps == 0) {
            EXPECT_EQ(times.simulationMs, 0) << "no step, no simulation time";
        }
        EXPECT_TRUE(times.isDrawn);
        steps += times.physicsSteps;
    }
    // With at most one step a frame and five in all, one of the six frames has none, so the check
    // for zero simulation time does get used.
    EXPECT_EQ(steps, 5);

    engine.renderer.SetLazy(true);
    engine.Tick(1 / 60.f);
    EXPECT_FALSE(times.isDrawn) << "a lazy renderer draws when a picture is read, not in the frame";
    // Lazy drawing is switched off before the device is taken away, so that each cause is tested
    // alone.
    engine.renderer.SetLazy(false);
    engine.renderer.SetDevice(nullptr);
    engine.Tick(1 / 60.f);
    EXPECT_FALSE(times.isDrawn) << "nothing to draw with";
    engine.renderer.SetDevice(&platform->device());

    engine.SetFrameTimes(nullptr);
    times = {};
    // A measured time cannot be negative, so any write, even of 0, would replace the -1 and show.
    times.logicMs = -1;
    engine.Tick(1 / 60.f);
    EXPECT_EQ(times.logicMs, -1) << "no reader, nothing written";
}

}  // namespace
