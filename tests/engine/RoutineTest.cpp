/*
 * Starts coroutines on a component, steps the engine by hand and checks when each kind of wait
 * resumes. The routines push their own number onto one shared list once a wait is over, so the
 * list shows both which of them resumed and in what order. Other tests end routines early, by
 * stopping one, by a routine that stops all including itself, and by deactivating the object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Time.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

struct Waiter : Component {
    std::vector<int> marks;
    int resumedAfterWait = 0;
    Routine ieGame(double s) {
        co_await WaitForSeconds(s);
        ++resumedAfterWait;
        marks.push_back(1);
    }
    Routine ieReal(double s) {
        co_await WaitForSecondsRealtime(s);
        marks.push_back(2);
    }
    Routine ieFrames(int n) {
        for (int i = 0; i < n; ++i) co_await WaitNextFrame();
        marks.push_back(3);
    }
    Routine ieChild() {
        co_await WaitForSeconds(0.1);
        marks.push_back(4);
    }
    Routine ieParent() {
        // The child is started first and its id awaited, so its mark 4 has to come before the
        // parent's 5.
        RoutineId child = StartRoutine(ieChild());
        co_await WaitRoutine(child);
        marks.push_back(5);
    }
    Routine ieSelfStop() {
        co_await WaitNextFrame();
        StopAllRoutines();  // kills the running routine itself; it must end at its next wait
        // The stop does not cut into the code that is running: 6 is still recorded, while 7 behind
        // the next wait is not.
        marks.push_back(6);
        co_await WaitNextFrame();
        marks.push_back(7);
    }
    Routine ieFixed(int steps) {
        for (int i = 0; i < steps; ++i) co_await WaitForFixedUpdate();
        marks.push_back(8);
    }
};

struct RoutineTest : ::testing::Test {
    // Declared first because the initializers of obj and w use it, and members are initialized in
    // the order of declaration.
    Engine engine;
    GameObject* obj = engine.scene.CreateObject("w");
    Waiter* w = obj->AddComponent<Waiter>();
};

TEST_F(RoutineTest, GameTimeStopsAtTimeScaleZeroRealTimeGoesOn) {
    w->StartRoutine(w->ieGame(0.5));
    w->StartRoutine(w->ieReal(0.5));
    Time::SetTimeScale(0);
    // 60 frames are 1 s of real time, twice what the real-time wait needs, while game time stands
    // still.
    engine.Run(60, FRAME);
    EXPECT_EQ(w->marks, std::vector<int>{2}) << "only the real-time wait ends while the game is stopped";
    Time::SetTimeScale(1);
    // 30 frames make 0.5 s on paper; one more keeps rounding in the summed frame times from
    // deciding the test.
    engine.Run(31, FRAME);
    EXPECT_EQ(w->marks, (std::vector<int>{2, 1}));
}

TEST_F(RoutineTest, NextFrameWaitsCountFramesAndFixedWaitsCountSteps) {
    w->StartRoutine(w->ieFrames(3));
    engine.Run(2, FRAME);
    EXPECT_TRUE(w->marks.empty());
    engine.Tick(FRAME);
    EXPECT_EQ(w->marks, std::vector<int>{3});
    w->marks.clear();
    w->StartRoutine(w->ieFixed(5));  // 5 steps of 0.02 s = 0.1 s
    // Five frames last about 0.083 s, too short for five steps of 0.02 s; the two frames added
    // below bring it to about 0.117 s, past the fifth step.
    engine.Run(5, FRAME);
    EXPECT_TRUE(w->marks.empty());
    engine.Run(2, FRAME);
    EXPECT_EQ(w->marks, std::vector<int>{8});
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesAfterItEnds) {
    w->StartRoutine(w->ieParent());
    // Eight frames are about 0.133 s, enough for the child's 0.1 s wait and for the parent to go
    // on after it.
    engine.Run(8, FRAME);
    EXPECT_EQ(w->marks, (std::vector<int>{4, 5}));
}

TEST_F(RoutineTest, NeverResumesAfterDeactivationEvenWhenReused) {
    w->StartRoutine(w->ieGame(0.2));
    engine.Run(3, FRAME);
    // About 0.05 s of the 0.2 s wait has passed here. Deactivation ends the routine for good, so
    // the 60 frames after reactivation must not wake it.
    obj->SetActive(false);
    obj->SetActive(true);
    engine.Run(60, FRAME);
    EXPECT_EQ(w->resumedAfterWait, 0);
    EXPECT_EQ(engine.routines.liveCount(), 0u);
}

TEST_F(RoutineTest, StoppingItselfEndsAtTheNextWait) {
    w->StartRoutine(w->ieSelfStop());
    engine.Run(5, FRAME);
    EXPECT_EQ(w->marks, std::vector<int>{6});
    EXPECT_EQ(engine.routines.liveCount(), 0u);
}

TEST_F(RoutineTest, StopOneLeavesTheOthers) {
    RoutineId a = w->StartRoutine(w->ieGame(0.1));
    w->StartRoutine(w->ieFrames(2));
    // A routine counts as running as soon as it is started and stops counting as soon as it is
    // stopped, with no tick in between.
    EXPECT_TRUE(w->IsRoutineRunning(a));
    w->StopRoutine(a);
    EXPECT_FALSE(w->IsRoutineRunning(a));
    engine.Run(20, FRAME);
    EXPECT_EQ(w->marks, std::vector<int>{3});
}

TEST_F(RoutineTest, InactiveObjectStartsNothing) {
    obj->SetActive(false);
    RoutineId id = w->StartRoutine(w->ieFrames(1));
    // The id converts to false when nothing was started, which is how a caller can tell.
    EXPECT_FALSE(id);
    EXPECT_EQ(engine.routines.liveCount(), 0u);
}

}  // namespace
