/*
 * Puts a slot number and a save function on hold until the player answers, then calls the function
 * with that slot or drops the question. While it is shown it holds the screen capture, and hiding
 * it releases the capture. It derives from BaseUI directly, so it neither sets the gameplay lock
 * nor raises the pause event.
 */
#include "maps/PopupConfirmSave.h"

#include <string>

#include "core/GameMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "maps/ScreenCapture.h"
#include "core/PopupMgr.h"
#include "core/UIMgr.h"

void PopupConfirmSave::OnCreate() {
    BaseUI::OnCreate();
    if (GameMgr::instance && GameMgr::instance->uiMgr) GameMgr::instance->uiMgr->popupConfirmSave = this;
}

void PopupConfirmSave::OnEnable() {
    BaseUI::OnEnable();
    // The world runs on under this question: the picture follows it until the answer.
    if (ScreenCapture::instance) ScreenCapture::instance->Hold();
}

void PopupConfirmSave::OnDisable() {
    BaseUI::OnDisable();
    // Pairs with the Hold in OnEnable; a change to one needs the same change in the other.
    if (ScreenCapture::instance) ScreenCapture::instance->Release();
}

void PopupConfirmSave::OnDestroy() {
    BaseUI::OnDestroy();
    // A newer popup that has taken this place in the UI manager keeps it.
    if (GameMgr::instance && GameMgr::instance->uiMgr && GameMgr::instance->uiMgr->popupConfirmSave == this)
        GameMgr::instance->uiMgr->popupConfirmSave = nullptr;
}

void PopupConfirmSave::GetAllComponents() {
    BaseUI::GetAllComponents();
    txtTitle = FindPart<engine::Text>("txt_title");
    FindPart("content");
}

void PopupConfirmSave::SetUIEvents() {
    OnClick("bt_confirm", [this] { OnClickConfirm(); });
    OnClick("bt_cancel", [this] { OnClickCancel(); });
}

// Slots count from zero inside and from one for the player: slot 0 is titled "Save To Slot 1?".
void PopupConfirmSave::SetContent(int32_t slot, std::function<void(int32_t)> save) {
    slot_ = slot;
    save_ = std::move(save);
    if (txtTitle) txtTitle->SetText("Save To Slot " + std::to_string(slot + 1) + "?");
}

void PopupConfirmSave::Close() {
    if (GameMgr* game = GameMgr::instance; game && game->popupMgr)
        game->popupMgr->HidePopUp(PopupName::PopupConfirmSave);
}

void PopupConfirmSave::OnClickConfirm() {
    // The save runs before the popup is hidden, while its hold on the capture is still in force.
    // How it went is told by the save itself.
    if (save_) save_(slot_);
    Close();
}

void PopupConfirmSave::OnClickCancel() {
    if (GameMgr* game = GameMgr::instance; game && game->popupMgr)
        game->popupMgr->ShowPopupText("Saving Failed !");
    Close();
}

REGISTER_COMPONENT(PopupConfirmSave) {
    engine::ComponentRegistry::Get().Add<PopupConfirmSave>("PopupConfirmSave");
}
