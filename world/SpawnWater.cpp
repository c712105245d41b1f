/*
 * Runs an endless routine once enabled with a water template; each round reads the emitter's
 * position again, so a moving emitter pours where it now is.
 */
#include "world/SpawnWater.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Random.h"

void SpawnWater::OnEnable() {
    // Deactivating the object ends the routine, and with it the emitter.
    if (water) StartRoutine(iePour());
}

engine::Routine SpawnWater::iePour() {
    while (true) {
        const engine::Vec3 at = transform().position();
        for (int i = 0; i < PER_BURST; ++i) {
            // The square root spreads the copies evenly over the disc: a value of 0.25 gives half
            // the radius, and that inner circle holds a quarter of the area.
            const float r = radius * std::sqrt(engine::Random::Value());
            const float a = engine::Random::Value() * 2 * engine::PI;
            water->Instantiate(at + engine::Vec3{r * std::cos(a), r * std::sin(a), 0}, {}, trParent);
        }
        co_await engine::WaitForSeconds(INTERVAL);
    }
}

REGISTER_COMPONENT(SpawnWater) {
    engine::ComponentRegistry::Get().Add<SpawnWater>("SpawnWater")
        .Field("water", &SpawnWater::water)
        .Field("radius", &SpawnWater::radius)
        .Field("trParent", &SpawnWater::trParent);
}
