#pragma once
// What the map store needs of the screenshot component: writing the preview picture of a save slot
// in two steps around the commit of its document, or of a built-in map while authoring. Failures
// throw std::exception.
#include <cstdint>
#include <string_view>

class IMapPreviewWriter {
public:
    virtual ~IMapPreviewWriter() = default;
    // Writes slot `map`'s preview beside its place, on disk when it returns, tagged as showing the
    // document whose tag is `documentTag`; the slot's picture is not changed yet.
    virtual void SaveToPNGUserMap(int32_t map, std::string_view documentTag) = 0;
    // Puts the picture SaveToPNGUserMap wrote in place of the slot's earlier one.
    virtual void PublishUserMapPicture(int32_t map) = 0;
    virtual void SaveToPNGDefaultMap(int32_t map) = 0;
};
