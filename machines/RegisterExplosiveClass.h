#pragma once
// Registers an explosive class with the fields of every placed item and the blast's numbers, which
// a template may change ("radius", "damage", "sparks", "sparkStep").
#include "elements/RegisterElementClass.h"
#include "machines/BaseExplosive.h"

template <class E>
engine::ComponentRegistry::Builder<E> RegisterExplosiveClass(const char* name) {
    auto b = RegisterElementClass<E>(name);
    b.Setter("radius", [](E& e, const engine::FieldValue& v) { v.Read(e.blast.radius); })
        .Setter("damage", [](E& e, const engine::FieldValue& v) { v.Read(e.blast.damage); })
        .Setter("sparks", [](E& e, const engine::FieldValue& v) { v.Read(e.blast.sparks); })
        .Setter("sparkStep", [](E& e, const engine::FieldValue& v) { v.Read(e.blast.sparkStep); });
    return b;
}
