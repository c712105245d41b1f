#include "maps/PopupSaveLoad.h"

#include <string>

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PrefsMgr.h"
#include "maps/CreateMapController.h"
#include "maps/CurrentMapData.h"
#include "maps/PopupConfirmSave.h"
#include "maps/ScreenCapture.h"
#include "services/AdsMgr.h"
#include "world/OmbricDustMgr.h"

void PopupSaveLoad::SetUIEvents() {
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
    if (!CreateMapController::instance) {
        game->popupMgr->ShowPopupText("Saving Failed !");
    } else if (game->prefsMgr->GetUserMapData(slot).empty()) {
        SaveChosenSlot();
    } else if (auto* confirm = game->popupMgr->ShowPopup<PopupConfirmSave>(PopupName::PopupConfirmSave,
                                                                           CanvasType::CanvasPopupGeneral)) {
        confirm->SetContent(slot);
    }
    Close();
}

void PopupSaveLoad::SaveChosenSlot() {
    GameMgr* game = GameMgr::instance;
    if (!game || !game->generalVariables || !game->prefsMgr || !game->popupMgr) return;
    CreateMapController* controller = CreateMapController::instance;
    OmbricDustMgr* dust = OmbricDustMgr::instance;
    if (!controller || !dust) {
        game->popupMgr->ShowPopupText("Saving Failed !");
        return;
    }
    const int32_t slot = game->generalVariables->currentUserMap;
    ScreenCapture* capture = ScreenCapture::instance;
    const int picturesBefore = capture ? capture->picturesWritten() : 0;
    const std::string expected = CurrentMapData::FromRecords(dust->listObject).ToJson();
    controller->OnClickSaveUserMapBtn();
    // The controller logs its failures and carries on. A slot without its new picture and document
    // was not saved, whatever it held before (and a document without a picture would be erased the
    // next time the slot is shown).
    const bool isSaved = capture && capture->picturesWritten() > picturesBefore &&
                         game->prefsMgr->GetUserMapData(slot) == expected;
    if (!isSaved) {
        game->popupMgr->ShowPopupText("Saving Failed !");
        return;
    }
    game->popupMgr->ShowPopupText("Saving");
    game->DelayActionGameTime(INTERSTITIAL_DELAY,
                              [] { AdsMgr::Show(AdsNetwork::Applovin, AdsType::Interstitial); });
    game->DelayActionGameTime(SAVE_DONE_DELAY, [game] {
        if (game->popupMgr) game->popupMgr->ShowPopupText("Save done!");
    });
}
