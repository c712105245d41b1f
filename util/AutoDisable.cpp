#include "util/AutoDisable.h"

#include "engine/GameObject.h"

using namespace engine;

void AutoDisable::OnEnable() { StartRoutine(ieDisable()); }

void AutoDisable::OnDisable() { StopAllRoutines(); }

Routine AutoDisable::ieDisable() {
    if (ignoreTimescale)
        co_await WaitForSecondsRealtime(timeDelay);
    else
        co_await WaitForSeconds(timeDelay);
    gameObject().SetActive(false);
}
