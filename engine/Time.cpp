/*
 * Advances the static game, real and fixed clocks as frames and physics steps begin, and holds the
 * flag that makes deltaTime() report the fixed step.
 */
#include "engine/Time.h"

namespace engine {

float Time::delta_ = 0, Time::realDelta_ = 0, Time::timeScale_ = 1;
double Time::time_ = 0, Time::realTime_ = 0, Time::fixedTime_ = 0;
long Time::frameCount_ = 0;
int Time::targetFrameRate_ = 60;
bool Time::inFixed_ = false;

void Time::BeginFrame(float realSeconds) {
    realDelta_ = realSeconds;
    realTime_ += realSeconds;
    float scaled = realSeconds * timeScale_;
    // At time scale 1, a 2 s hitch moves game time by 1/3 s while real time gains the full 2 s.
    delta_ = scaled > MAX_FRAME_STEP ? MAX_FRAME_STEP : scaled;
    time_ += delta_;
    ++frameCount_;
}

void Time::BeginFixedStep() {
    inFixed_ = true;
    fixedTime_ += FIXED_STEP;
}

void Time::EndFixedStep() { inFixed_ = false; }

void Time::Reset() {
    delta_ = realDelta_ = 0;
    timeScale_ = 1;
    time_ = realTime_ = fixedTime_ = 0;
    frameCount_ = 0;
    inFixed_ = false;
}

}  // namespace engine
