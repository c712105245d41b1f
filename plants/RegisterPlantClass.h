#pragma once
// Template fields a plant class takes from the classes it derives from.
#include <vector>

#include "elements/RegisterElementClass.h"

// Reads the template field `name` into a member that E inherits.
template <class E, class B, class M>
engine::ComponentRegistry::Builder<E>& InheritedField(engine::ComponentRegistry::Builder<E>& b,
                                                      const char* name, M B::*member) {
    return b.Setter(name, [member](E& e, const engine::FieldValue& v) { v.Read(e.*member); });
}

// A list of whole numbers, written as numbers.
inline void ReadIntList(std::vector<int>& out, const engine::FieldValue& v) {
    std::vector<float> f;
    v.Read(f);
    out.clear();
    for (float x : f) out.push_back(static_cast<int>(x));
}
