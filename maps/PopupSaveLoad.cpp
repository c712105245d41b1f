/*
 * Adds saving to the load dialog: OnClickSave decides whether to save at once, ask first or
 * refuse, and SaveSlot does the work and reports it. SaveSlot is static because the confirmation
 * popup calls it when this dialog may already be hidden. The screen capture is held while the
 * dialog is shown.
 */
#include "maps/PopupSaveLoad.h"

#include <string>

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PrefsMgr.h"
#include "engine/ComponentRegistry.h"
#include "maps/CreateMapController.h"
#include "maps/PopupConfirmSave.h"
#include "maps/ScreenCapture.h"
#include "services/AdsMgr.h"

void PopupSaveLoad::SetUIEvents() {
    // The base call wires close and load; without it only save would respond.
    PopupLoad::SetUIEvents();
    OnClick("bt_save", [this] { OnClickSave(); });
}

void PopupSaveLoad::OnEnable() {
    PopupLoad::OnEnable();
    if (ScreenCapture::instance) ScreenCapture::instance->Hold();  // the picture a save takes is current
}

void PopupSaveLoad::OnDisable() {
    PopupLoad::OnDisable();
    if (ScreenCapture::instance) ScreenCapture::instance->Release();
}

void PopupSaveLoad::OnClickSave() {
    GameMgr* game = GameMgr::instance;
    if (!game || !game->generalVariables || !game->prefsMgr || !game->popupMgr) return;
    const int32_t slot = game->generalVariables->currentUserMap;
    // Checked first, so the player is not asked to overwrite a slot when no save could follow.
    if (!CreateMapController::instance) {
        game->popupMgr->ShowPopupText("Saving Failed !");
    } else if (game->prefsMgr->GetUserMapData(slot).empty()) {
        SaveSlot(slot);
    } else if (auto* confirm = game->popupMgr->ShowPopup<PopupConfirmSave>(PopupName::PopupConfirmSave,
                                                                           CanvasType::CanvasPopupGeneral)) {
        // The slot is handed over as an argument and the lambda captures nothing, so it does not
        // depend on this dialog staying alive.
        confirm->SetContent(slot, [](int32_t chosen) { SaveSlot(chosen); });
    }
    // Reached in all three cases, a refused save included.
    Close();
}

SaveResult PopupSaveLoad::SaveSlot(int32_t slot) {
    GameMgr* game = GameMgr::instance;
    if (!game || !game->popupMgr) return {};
    CreateMapController* controller = CreateMapController::instance;
    // Without a controller the default result takes the failure path below.
    const SaveResult result = controller ? controller->SaveUserMap(slot) : SaveResult{};
    // A slot without its new picture and document was not saved, whatever it held before (and a
    // document without a picture would be erased the next time the slot is shown).
    if (!result.isSaved()) {
        game->popupMgr->ShowPopupText("Saving Failed !");
        return result;
    }
    game->popupMgr->ShowPopupText("Saving");
    // Both delays start now: the interstitial comes at 0.5 game seconds and "Save done!" at 1.0.
    // They run on the game manager and hold no pointer to the dialog, which is closing.
    game->DelayActionGameTime(INTERSTITIAL_DELAY,
                              [] { AdsMgr::Show(AdsNetwork::Applovin, AdsType::Interstitial); });
    game->DelayActionGameTime(SAVE_DONE_DELAY, [game] {
        if (game->popupMgr) game->popupMgr->ShowPopupText("Save done!");
    });
    return result;
}

REGISTER_COMPONENT(PopupSaveLoad) {
    engine::ComponentRegistry::Get().Add<PopupSaveLoad>("PopupSaveLoad");
}
