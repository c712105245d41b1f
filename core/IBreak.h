#pragma once
// Shatters into debris.
#include "engine/Math.h"

class IBreak {
public:
    virtual ~IBreak() = default;
    // `pos` a world point, `radiusEffect` in world units, `hardness` of the blow.
    virtual void Break(engine::Vec2 pos, float radiusEffect, float hardness) = 0;
};
