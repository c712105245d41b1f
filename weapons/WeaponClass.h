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
