#pragma once
// Registers a placed-item class with the template fields every placed item has ("elementType",
// "lifeTime"); the class's own fields follow.
#include "elements/BaseDotElement.h"
#include "engine/ComponentRegistry.h"

template <class E>
engine::ComponentRegistry::Builder<E> RegisterElementClass(const char* name) {
    auto b = engine::ComponentRegistry::Get().Add<E>(name);
    b.Setter("elementType", [](E& e, const engine::FieldValue& v) { BaseDotElement::ReadElementType(e, v); })
        .Setter("lifeTime", [](E& e, const engine::FieldValue& v) { v.Read(e.lifeTime); });
    return b;
}
