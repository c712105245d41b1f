/*
 * Starts a timed wait on each activation and hands the object back to the pool when it ends,
 * unless the data says to keep it.
 */
#include "util/AutoDeSpawn.h"

#include "engine/ComponentRegistry.h"
#include "engine/ObjectPool.h"

using namespace engine;

void AutoDeSpawn::OnEnable() { StartRoutine(ieDespawn()); }

// Drops a pending wait, so an object reused early gets its full delay again.
void AutoDeSpawn::OnDisable() { StopAllRoutines(); }

Routine AutoDeSpawn::ieDespawn() {
    if (ignoreTimescale)
        co_await WaitForSecondsRealtime(timeDelay);
    else
        co_await WaitForSeconds(timeDelay);
    if (probalityNoDespawn <= 0) ObjectPool::Return(&gameObject());
}

REGISTER_COMPONENT(AutoDeSpawn) {
    engine::ComponentRegistry::Get().Add<AutoDeSpawn>("AutoDeSpawn")
        .Field("timeDelay", &AutoDeSpawn::timeDelay)
        .Field("ignoreTimescale", &AutoDeSpawn::ignoreTimescale)
        .Field("probalityNoDespawn", &AutoDeSpawn::probalityNoDespawn);
}
