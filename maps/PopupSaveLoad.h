#pragma once
// The save/load dialog: the load dialog's slots, close and load, plus save ("bt_save"). Saving into
// an empty slot happens at once; a filled slot asks first (PopupConfirmSave).
#include "maps/PopupLoad.h"

class PopupSaveLoad : public PopupLoad {
public:
    static constexpr float INTERSTITIAL_DELAY = 0.5f;  // game seconds after saving
    static constexpr float SAVE_DONE_DELAY = 1.0f;

    PopupName popupName() const override { return PopupName::PopupSaveLoad; }
    void OnEnable() override;
    void OnDisable() override;
    void OnClickSave();

    // Saves the world into slot currentUserMap (picture, then document): "Saving", then an
    // interstitial and "Save done!" shortly after; "Saving Failed !" when the slot was not written.
    static void SaveChosenSlot();

protected:
    void SetUIEvents() override;
};
