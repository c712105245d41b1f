#pragma once
// The flames a burning plant carries. They ride on the plant while it burns and are handed to the
// world root when it goes, so they burn on by themselves.
#include <vector>

#include "engine/ComponentRef.h"
#include "engine/Math.h"

class FireElement;
namespace engine {
class Transform;
}

class PlantFlames {
public:
    PlantFlames() { fires.reserve(4); }
    std::vector<engine::ComponentRef<FireElement>> fires;

    // A flame at `at` burning about `time` seconds, riding on `plant`; none at the flame limit.
    void Light(engine::Vec3 at, float time, engine::Transform& plant);
    // Every flame still burning to the world root at its own scale; the list empties.
    void Release();
    // Every flame stops (it dies out by itself); the list stays.
    void StopAll();
    // Every flame still burning back to the pool; the list empties.
    void ReturnAll();
};
