#pragma once
// The saved record of one placed item: what it is and where it is (taken when it becomes active and
// again just before the world is saved).
#include <cstdint>

#include "core/DotElementType.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"

class BaseDotElementData {
public:
    DotElementType elementType = DotElementType::Water;
    engine::Vec3 position{};  // world units
    engine::Vec3 rotation{};  // Euler angles, degrees

    // Bookkeeping of the world registry (ElementRecordList): the record's slot while listed, else -1,
    // and the live item it describes.
    int32_t registryIndex = -1;
    engine::ObjectRef item;
};
