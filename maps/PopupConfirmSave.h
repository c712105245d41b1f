#pragma once
// Asks before a filled slot is overwritten: "txt_title", "content", confirm ("bt_confirm") and
// cancel ("bt_cancel"). It does not stop the world. Registers itself in the UI manager.
#include <cstdint>
#include <functional>

#include "core/BaseUI.h"

namespace engine {
class Text;
}

class PopupConfirmSave : public BaseUI {
public:
    engine::Text* txtTitle = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The slot a confirmation saves into, and the save it makes; the title names the slot:
    // "Save To Slot {slot + 1}?".
    void SetContent(int32_t slot, std::function<void(int32_t slot)> save);
    void OnClickConfirm();
    void OnClickCancel();

protected:
    void GetAllComponents() override;
    void SetUIEvents() override;

private:
    void Close();
    int32_t slot_ = 0;
    std::function<void(int32_t)> save_;
};
