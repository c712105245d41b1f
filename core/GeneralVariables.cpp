/*
 * Bounds-checked lookup: 3 gives "Ice", 4 or -1 an empty view.
 */
#include "core/GeneralVariables.h"

std::string_view GeneralVariables::GetDefaultMapName(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _defaultMapName.size()) return {};
    return _defaultMapName[static_cast<size_t>(index)];
}
