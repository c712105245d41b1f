#pragma once
// The pause popup: the world stands still and cannot be edited while it is shown.
#include "core/BaseUI.h"

class PopupPause : public BaseUI {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnClickResume();
    void OnClickHome();

protected:
    void SetUIEvents() override;
};
