#pragma once
// A climbing plant made of tiles: the things that touch one act on the tile they touched, not on
// the whole plant. Found on the object that carries the plant's body (tagged "liana").
#include "engine/Math.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

class ILiana {
public:
    virtual ~ILiana() = default;
    // Sets the touched tile burning when it is one of the plant's tiles ("wood"); else nothing.
    virtual void SetTileFiring(engine::Collider& tile) = 0;
    virtual void SetTileFiring(engine::Transform& tile) = 0;
    // Poisons the touched tile when it is one of the plant's tiles; else nothing.
    virtual void SetTilePoison(engine::Collider& tile) = 0;
    // The eraser: the tiles and leaves closer than `radius` to `pos` go (all of them on a short plant).
    virtual void CheckClearFromPos(engine::Vec2 pos, float radius) = 0;
};
