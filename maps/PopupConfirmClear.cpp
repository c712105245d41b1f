/*
 * Holds one action between the opener's SetCallbackButtonConfirm and the player's answer, and runs
 * it at most once. The UI manager gets a plain pointer to this popup on creation and loses it on
 * destruction.
 */
#include "maps/PopupConfirmClear.h"

#include <utility>

#include "core/GameMgr.h"
#include "engine/ComponentRegistry.h"
#include "services/AdsMgr.h"
#include "core/UIMgr.h"

void PopupConfirmClear::OnCreate() {
    MapDialog::OnCreate();
    if (GameMgr::instance && GameMgr::instance->uiMgr) GameMgr::instance->uiMgr->popupConfirmClear = this;
}

void PopupConfirmClear::OnDestroy() {
    MapDialog::OnDestroy();
    // Cleared only while it still points here, so that a popup registered since is not wiped out.
    if (GameMgr::instance && GameMgr::instance->uiMgr && GameMgr::instance->uiMgr->popupConfirmClear == this)
        GameMgr::instance->uiMgr->popupConfirmClear = nullptr;
}

void PopupConfirmClear::SetUIEvents() {
    OnClick("bt_confirm", [this] { OnClickConfirm(); });
    OnClick("bt_cancel", [this] { OnClickCancel(); });
}

void PopupConfirmClear::OnDisable() {
    MapDialog::OnDisable();
    // The opener must set the action anew for each question; a stale one cannot run at a later
    // showing.
    callbackButtonConfirm = nullptr;
}

void PopupConfirmClear::SetCallbackButtonConfirm(std::function<void()> callback) {
    callbackButtonConfirm = std::move(callback);
}

void PopupConfirmClear::OnClickConfirm() {
    // Taken out first: the action may show or hide screens, this one included.
    std::function<void()> action = std::move(callbackButtonConfirm);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // press then finds nothing to run.
    callbackButtonConfirm = nullptr;
    if (action) action();
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::Banner);
    Close();
}

void PopupConfirmClear::OnClickCancel() {
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::Banner);
    Close();
}

REGISTER_COMPONENT(PopupConfirmClear) {
    engine::ComponentRegistry::Get().Add<PopupConfirmClear>("PopupConfirmClear");
}
