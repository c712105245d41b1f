#pragma once
// What the map-authoring controller needs of the screenshot component: writing the preview picture
// of a save slot, or of a built-in map while authoring. Failures throw std::exception.
#include <cstdint>

class IMapPreviewWriter {
public:
    virtual ~IMapPreviewWriter() = default;
    virtual void SaveToPNGUserMap(int32_t map) = 0;
    virtual void SaveToPNGDefaultMap(int32_t map) = 0;
};
