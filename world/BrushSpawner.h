#pragma once
// The painting routines of the world manager, one per painting mode plus the eraser. Every frame
// a routine turns the primary pointer into placed items within the population limits; the world
// manager runs them as its own routines, so they stop with it.
#include <vector>

#include "core/DotElementType.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Collider;
class GameObject;
class Prefab;
}  // namespace engine
class IPaintSurface;

class BrushSpawner {
public:
    explicit BrushSpawner(IPaintSurface& world);
    BrushSpawner(const BrushSpawner&) = delete;
    BrushSpawner& operator=(const BrushSpawner&) = delete;

    // One humanoid per touch, up to the humanoid limit.
    engine::Routine ieSpawnHuman(DotElementType type);
    // One item per touch, up to its cap.
    engine::Routine ieSpawnSeed(DotElementType type);
    // Strokes of cells: tiles on the grid (isPlatform) or loose grains around the cell centres.
    engine::Routine ieSpawnGrid(DotElementType type, bool isPlatform);
    engine::Routine ieEraser();

    // The cell index of a coordinate divided by the cell size; halves round to the even integer.
    static int SnapIndex(float ratio);

private:
    bool IsFreeCell(engine::Vec2 p) const;
    bool IsFreePoint(engine::Vec2 p) const;
    bool IsGridAtLimit(DotElementType type, bool isPlatform) const;
    bool IsCapReached(DotElementType type) const;
    void PaintCells(DotElementType type, const engine::Prefab& prefab, bool isPlatform, engine::Vec2 p);
    engine::GameObject* Place(const engine::Prefab& prefab, engine::Vec2 at);
    void PlaceTilted(const engine::Prefab& prefab, engine::Vec2 at, engine::Vec3 euler);
    void ShowWarningLimitInside(engine::Vec2 worldPoint);
    void EraseAt(engine::Vec2 worldPoint);

    IPaintSurface& world_;
    std::vector<engine::Collider*> hits_;  // eraser scratch, reserved
};
