/*
 * Starts a timed wait on each activation and then switches the object off, which in turn runs
 * OnDisable.
 */
#include "util/AutoDisable.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

using namespace engine;

void AutoDisable::OnEnable() { StartRoutine(ieDisable()); }

// An object switched off after 0.6 of 1 second waits the full second next time.
void AutoDisable::OnDisable() { StopAllRoutines(); }

Routine AutoDisable::ieDisable() {
    if (ignoreTimescale)
        co_await WaitForSecondsRealtime(timeDelay);
    else
        co_await WaitForSeconds(timeDelay);
    gameObject().SetActive(false);
}

REGISTER_COMPONENT(AutoDisable) {
    engine::ComponentRegistry::Get().Add<AutoDisable>("AutoDisable")
        .Field("timeDelay", &AutoDisable::timeDelay)
        .Field("ignoreTimescale", &AutoDisable::ignoreTimescale);
}
