/*
 * Binds four template names to members of P and returns the builder, so that a caller can chain
 * fields of its own. P must have all four members; layerCanCollide goes through ReadMask because
 * the template lists layer names, not a number.
 */
#pragma once
// Registers a flying projectile class with the template fields every one has.
#include "engine/ComponentRegistry.h"
#include "weapons/BaseFlyingBullet.h"
#include "weapons/ProjectileMgr.h"

template <class P>
engine::ComponentRegistry::Builder<P> RegisterProjectileClass(const char* name) {
    auto b = engine::ComponentRegistry::Get().Add<P>(name);
    b.Setter("speed", [](P& p, const engine::FieldValue& v) { v.Read(p.speed); })
        .Setter("gravityScale", [](P& p, const engine::FieldValue& v) { v.Read(p.gravityScale); })
        .Setter("maxLifeTime", [](P& p, const engine::FieldValue& v) { v.Read(p.maxLifeTime); })
        .Setter("layerCanCollide",
                [](P& p, const engine::FieldValue& v) { ProjectileMgr::ReadMask(p.layerCanCollide, v); });
    return b;
}
