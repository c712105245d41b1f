#pragma once
// The load dialog: the save slots ("slots"), close ("bt_close") and load ("bt_load"). Loading the
// chosen slot replaces the world without leaving the gameplay screen; an empty slot is refused
// with "Slot is empty!" and the dialog stays.
#include "maps/MapDialog.h"

namespace engine {
class Transform;
}

class PopupLoad : public MapDialog {
public:
    engine::Transform* slots = nullptr;

    void OnEnable() override;
    PopupName popupName() const override { return PopupName::PopupLoad; }
    void OnClickLoad();

protected:
    void GetAllComponents() override;
    void SetUIEvents() override;
};
