#pragma once
// Asks before the world is cleared: confirm ("bt_confirm") runs the action its opener set, cancel
// ("bt_cancel") does not; both then bring the banner back and close. Hidden, it forgets the action.
// Registers itself in the UI manager.
#include <functional>

#include "maps/MapDialog.h"

class PopupConfirmClear : public MapDialog {
public:
    std::function<void()> callbackButtonConfirm;

    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;
    PopupName popupName() const override { return PopupName::PopupConfirmClear; }
    void SetCallbackButtonConfirm(std::function<void()> callback);
    void OnClickConfirm();
    void OnClickCancel();

protected:
    void SetUIEvents() override;
};
