#pragma once
// Registers a weapon class with the template field every weapon has ("elementType"); the class's
// own fields follow.
#include "engine/ComponentRegistry.h"
#include "weapons/BaseWeaponController.h"

template <class W>
engine::ComponentRegistry::Builder<W> RegisterWeaponClass(const char* name) {
    auto b = engine::ComponentRegistry::Get().Add<W>(name);
    b.Setter("elementType",
             [](W& w, const engine::FieldValue& v) { BaseWeaponController::ReadElementType(w, v); });
    return b;
}

// A gun class: the weapon fields and the shot's spread.
template <class G>
engine::ComponentRegistry::Builder<G> RegisterGunClass(const char* name) {
    auto b = RegisterWeaponClass<G>(name);
    b.Setter("spread", [](G& g, const engine::FieldValue& v) { v.Read(g.spread); })
        .Setter("bulletsPerShot", [](G& g, const engine::FieldValue& v) { v.Read(g.bulletsPerShot); })
        .Setter("flashPrefab", [](G& g, const engine::FieldValue& v) { v.Read(g.flashPrefab); });
    return b;
}

// A burst gun: the gun fields and the burst's numbers.
template <class G>
engine::ComponentRegistry::Builder<G> RegisterBurstGunClass(const char* name) {
    auto b = RegisterGunClass<G>(name);
    b.Setter("minFireRate", [](G& g, const engine::FieldValue& v) { v.Read(g.minFireRate); })
        .Setter("maxFireRate", [](G& g, const engine::FieldValue& v) { v.Read(g.maxFireRate); })
        .Setter("delay2Spawn", [](G& g, const engine::FieldValue& v) { v.Read(g.delay2Spawn); })
        .Setter("maxBullet1Spawn", [](G& g, const engine::FieldValue& v) { v.Read(g.maxBullet1Spawn); })
        .Setter("bulletPrefab", [](G& g, const engine::FieldValue& v) { v.Read(g.bulletPrefab); });
    return b;
}

// A gun whose shot is part of it: the gun fields, the pause and the shot object.
template <class G>
engine::ComponentRegistry::Builder<G> RegisterPulseGunClass(const char* name) {
    auto b = RegisterGunClass<G>(name);
    b.Setter("delay2Spawn", [](G& g, const engine::FieldValue& v) {
         v.Read(g.delay2Spawn);
     }).Setter("bulletPrefab", [](G& g, const engine::FieldValue& v) { v.Read(g.bulletPrefab); });
    return b;
}
