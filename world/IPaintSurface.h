#pragma once
// What the painting routines need of the world they paint into: its registry, the paint rectangle
// and cell size, the pointer, and the messages and events a placement raises.
#include "core/DotElementType.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
class WorldRegistry;

class IPaintSurface {
public:
    virtual ~IPaintSurface() = default;

    virtual WorldRegistry& registry() = 0;
    virtual bool IsPosInsideGrid(engine::Vec2 posCheck) const = 0;
    virtual float CellSize() const = 0;
    // How far around a cell centre a loose grain lands.
    virtual float SpawnRadius() const = 0;
    // The eraser's reach (a tiny one while authoring maps).
    virtual float EraserRadius() const = 0;
    // Touches do not paint: the gameplay lock is set or the pointer is over the interface.
    virtual bool IsTouchBlocked() const = 0;
    virtual engine::Vec2 PointerWorldPoint() const = 0;
    virtual void ShowWarningLimit() = 0;
    virtual void SendUsageEvent(DotElementType type) = 0;
    virtual void AdoptIntoWorld(engine::GameObject& item) = 0;
};
