/*
 * Replaces the inherited explosion with a scatter of flames around the spot where the bottle
 * broke.
 */
#include "machines/Molotov.h"

#include "core/PrefabsMgr.h"
#include "elements/FireElement.h"
#include "engine/Random.h"
#include "machines/RegisterExplosiveClass.h"

Molotov::Molotov() {
    blast.effect = PrefabName::Smoke;
}

void Molotov::GoOff() {
    // Copied before DespawnThis, because the flames and the smoke are placed from it afterwards.
    const engine::Vec3 at = transform().position();
    DespawnThis();
    ++BlastWave::cntBlasts;
    for (int i = 0; i < FLAMES; ++i) {
        const engine::Vec2 off = FireElement::InsideUnitCircle() * 0.3f;
        // A null flame is skipped; the default timeFire of 10 gives values around 9 to 11.
        if (FireElement* flame = FireElement::SpawnFlame({at.x + off.x, at.y + off.y, at.z}))
            flame->Fire(timeFire + engine::Random::Range(-1.0f, 1.0f));
    }
    BlastWave::SpawnEffect(at, blast.effect);
}

REGISTER_COMPONENT(Molotov) {
    RegisterExplosiveClass<Molotov>("Molotov").Field("timeFire", &Molotov::timeFire);
}
