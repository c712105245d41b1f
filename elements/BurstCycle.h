#pragma once
// One frame of a source that runs for a while, rests `restTime` seconds and runs again, for as long as
// it exists. `cntRun` and `cntRest` count the seconds left of the run and of the rest; `stop()` ends a
// run, `start()` begins the next and returns how long it lasts. A rest shorter than the frame ends in
// the frame it began.
template <class Stop, class Start>
void StepBurstCycle(float& cntRun, float& cntRest, float restTime, float dt, Stop&& stop, Start&& start) {
    if (cntRun > 0) {
        cntRun -= dt;
        if (cntRun < 0) {
            stop();
            cntRest = restTime;
        }
    }
    if (cntRest > 0) {
        cntRest -= dt;
        if (cntRest < 0) cntRun = start();
    }
}
