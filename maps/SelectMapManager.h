#pragma once
// The list of built-in maps ("containMapPreview", the content of a snapping list): one MapPreview per
// map, "TotalMap" of them. Missing previews are made from `previewTemplate`; surplus ones are hidden.
// The map centred in the list is the chosen one: pressing a preview or scrolling to it chooses it.
#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Prefab;
class ScrollList;
}  // namespace engine
class MapPreview;

class SelectMapManager : public engine::Component {
public:
    const engine::Prefab* previewTemplate = nullptr;  // scene data: "UI/MapPreview"
    std::vector<MapPreview*> previews;                // in child order

    SelectMapManager();
    void OnCreate() override;
    void OnUpdate() override;

    // Shows every built-in map and centres the chosen one (call each time the list is shown).
    void SetUp();
    // Makes `map` currentDefaultMap, moves the "current" marker and centres it.
    void Choose(int32_t map);
    int shownCount() const { return shownCount_; }

private:
    void Collect();
    engine::ScrollList* list_ = nullptr;
    int shownCount_ = 0;
    bool isSettingUp_ = false;
    // A list is set up while its screen is being shown, before it is laid out on its canvas: the
    // chosen map is centred on the next update.
    bool isSnapPending_ = false;
};
