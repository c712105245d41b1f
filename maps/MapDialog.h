#pragma once
// Base of the map dialogs that stop the world while they are up (save/load, load, map chooser, clear
// confirmation): shown, they set the gameplay lock and raise onPauseGame; hidden, they clear the lock
// and raise onResumeGame.
#include "core/BaseUI.h"
#include "core/PopupMgr.h"

class MapDialog : public BaseUI {
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual PopupName popupName() const = 0;
    // Hides this dialog.
    void Close();
    // The close button: resume, an interstitial, close.
    void OnClickClose();

protected:
    // Leaves and re-enters gameplay on the chosen built-in map or save slot, with the gameplay
    // screen shown throughout: resume, "Loading", clear the world, an interstitial, close, load.
    // Painting stops with the old world; the toolbar clears its marker to match.
    void ReenterGameplay(bool isDefaultMap);
};
