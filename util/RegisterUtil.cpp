#include "util/RegisterUtil.h"

#include "engine/ComponentRegistry.h"
#include "util/AnimationTriggerBaseEvent.h"
#include "util/AutoClearTrail.h"
#include "util/AutoDeSpawn.h"
#include "util/AutoDisable.h"
#include "util/DespawnParticle.h"
#include "util/MyParticle.h"
#include "util/SpawnOnceGameobject.h"

void RegisterUtilComponents() {
    auto& r = engine::ComponentRegistry::Get();
    r.Add<AutoDeSpawn>("AutoDeSpawn")
        .Field("timeDelay", &AutoDeSpawn::timeDelay)
        .Field("ignoreTimescale", &AutoDeSpawn::ignoreTimescale)
        .Field("probalityNoDespawn", &AutoDeSpawn::probalityNoDespawn);
    r.Add<AutoDisable>("AutoDisable")
        .Field("timeDelay", &AutoDisable::timeDelay)
        .Field("ignoreTimescale", &AutoDisable::ignoreTimescale);
    r.Add<DespawnParticle>("DespawnParticle");
    r.Add<MyParticle>("MyParticle").Field("minSpeed", &MyParticle::minSpeed).Field("maxSpeed", &MyParticle::maxSpeed);
    r.Add<AutoClearTrail>("AutoClearTrail");
    r.Add<SpawnOnceGameobject>("SpawnOnceGameobject").Field("listPrefabs", &SpawnOnceGameobject::listPrefabs);
    r.Add<AnimationTriggerBaseEvent>("AnimationTriggerBaseEvent");
}
