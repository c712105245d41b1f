#pragma once
// Clocks: scaled game time, unscaled real time, and the fixed physics step.

namespace engine {

class Time {
public:
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr float MAX_FRAME_STEP = 1.0f / 3.0f;  // longest game time one frame may advance

    static float deltaTime() { return inFixed_ ? FIXED_STEP : delta_; }  // game seconds of this frame or step
    static float unscaledDeltaTime() { return realDelta_; }  // real seconds of this frame
    static float fixedDeltaTime() { return FIXED_STEP; }
    static double time() { return time_; }               // game seconds since start
    static double realtimeSinceStartup() { return realTime_; }
    static double fixedTime() { return fixedTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static long frameCount() { return frameCount_; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static bool inFixedStep() { return inFixed_; }

    // Driven by the frame loop only.
    static void BeginFrame(float realSeconds);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();

private:
    static float delta_, realDelta_, timeScale_;
    static double time_, realTime_, fixedTime_;
    static long frameCount_;
    static int targetFrameRate_;
    static bool inFixed_;
};

}  // namespace engine
