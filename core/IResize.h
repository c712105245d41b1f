#pragma once
// Grows or shrinks by one small step per call.
#include "core/SharedEnums.h"

class IResize {
public:
    virtual ~IResize() = default;
    virtual void Resize(ChangeSizeType type) = 0;
};
