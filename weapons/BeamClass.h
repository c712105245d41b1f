#pragma once
// Registers a beam class with the template fields every beam has.
#include "engine/ComponentRegistry.h"
#include "weapons/BaseBeamBullet.h"
#include "weapons/ProjectileMgr.h"

template <class B>
engine::ComponentRegistry::Builder<B> RegisterBeamClass(const char* name) {
    auto b = engine::ComponentRegistry::Get().Add<B>(name);
    b.Setter("layerCanCollide",
             [](B& beam, const engine::FieldValue& v) { ProjectileMgr::ReadMask(beam.layerCanCollide, v); });
    return b;
}
