#pragma once
// The built-in map chooser: the map previews ("containMapPreview" in the snapping list "ScrollView"),
// close ("bt_close") and play ("bt_ombricdust"), which replaces the world with the chosen map
// without leaving the gameplay screen. "bt_prev" and "bt_next" step through the maps.
#include "maps/MapDialog.h"

class SelectMapManager;
namespace engine {
class ScrollList;
}

class PopupChooseDefaultMap : public MapDialog {
public:
    SelectMapManager* selectMapManager = nullptr;
    engine::ScrollList* scrollView = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    PopupName popupName() const override { return PopupName::PopupChooseDefaultMap; }
    void OnClickPlay();
    // Chooses the next (+1) or previous (-1) map.
    void Step(int delta);

protected:
    void GetAllComponents() override;
    void SetUIEvents() override;
};
