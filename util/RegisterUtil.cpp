/*
 * Registers the utility components in one call, giving each a name and the fields that data can
 * set. The names and fields repeat those in the REGISTER_COMPONENT blocks beside the classes, so a
 * change to one list has to be made in the other too.
 */
#include "util/RegisterUtil.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "util/AnimationTriggerBaseEvent.h"
#include "util/AutoClearTrail.h"
#include "util/AutoDeSpawn.h"
#include "util/AutoDisable.h"
#include "util/ConstantRotate.h"
#include "util/DespawnParticle.h"
#include "util/MovingObjectDirection.h"
#include "util/MyParticle.h"
#include "util/SliceSprite.h"
#include "util/SpawnOnceGameobject.h"

void RegisterUtilComponents() {
    auto& r = engine::ComponentRegistry::Get();
    // The strings are the keys that data uses, odd spellings included; renaming one breaks data
    // that relies on it.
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
    r.Add<ConstantRotate>("ConstantRotate")
        .Field("rotateSpeed", &ConstantRotate::rotateSpeed)
        .Field("axisRotate", &ConstantRotate::axisRotate);
    r.Add<MovingObjectDirection>("MovingObjectDirection").Field("speed", &MovingObjectDirection::speed);
    // The target needs a setter because the data gives an object, while the member holds that
    // object's SpriteRenderer.
    r.Add<SliceSprite>("SliceSprite")
        .Setter("targerSr",  // path of the object whose sprite renderer is cut
                [](SliceSprite& s, const engine::FieldValue& v) {
                    engine::GameObject* obj = nullptr;
                    v.Read(obj);
                    // A null object clears the target, and Slice then falls back to a renderer on
                    // its own object.
                    s.targerSr = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
                    // Warns only when an object was found but has no renderer; a null object
                    // passes silently here.
                    if (obj && !s.targerSr) v.Warn("the object has no SpriteRenderer");
                })
        .Field("parentChildSr", &SliceSprite::parentChildSr)
        .Field("sizeWidthPerSprite", &SliceSprite::sizeWidthPerSprite)
        .Field("sizeHeightPerSprite", &SliceSprite::sizeHeightPerSprite);
}
