#pragma once
// The saved record of one placed item: what it is and where it was when it became active.
#include <cstdint>

#include "core/DotElementType.h"
#include "engine/Math.h"

class BaseDotElementData {
public:
    DotElementType elementType = DotElementType::Water;
    engine::Vec3 position{};  // world units
    engine::Vec3 rotation{};  // Euler angles, degrees

    // Bookkeeping of the world registry (ElementRecordList): the record's slot while listed, else -1.
    int32_t registryIndex = -1;
};
