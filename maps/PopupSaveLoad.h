#pragma once
// The save/load dialog: the load dialog's slots, close and load, plus save ("bt_save"). Saving into
// an empty slot happens at once; a filled slot asks first (PopupConfirmSave).
#include "maps/CreateMapController.h"
#include "maps/PopupLoad.h"

class PopupSaveLoad : public PopupLoad {
public:
    static constexpr float INTERSTITIAL_DELAY = 0.5f;  // game seconds after saving
    static constexpr float SAVE_DONE_DELAY = 1.0f;

    PopupName popupName() const override { return PopupName::PopupSaveLoad; }
    void OnEnable() override;
    void OnDisable() override;
    void OnClickSave();

    // Saves the world into `slot` (picture, then document) and tells the player how it went:
    // "Saving", then an interstitial and "Save done!" shortly after; "Saving Failed !" when the
    // save did not get through.
    static SaveResult SaveSlot(int32_t slot);

protected:
    void SetUIEvents() override;
};
