/*
 * Makes the showing and hiding of a dialog the switch that stops and restarts the world, through
 * the shared isLockGameplay flag and the pause and resume events. Closing goes through the popup
 * manager under the name the derived dialog gives. ReenterGameplay adds the way into another map:
 * it notes which kind was chosen, clears the old world, closes the dialog and enters gameplay
 * again, in that order.
 */
#include "maps/MapDialog.h"

#include "core/GameEvents.h"
#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "services/AdsMgr.h"
#include "world/OmbricDustMgr.h"
#include "world/ZoomController.h"

void MapDialog::OnEnable() {
    BaseUI::OnEnable();
    GameMgr* game = GameMgr::instance;
    if (!game || !game->generalVariables || !game->gameEvents) return;
    game->generalVariables->isLockGameplay = true;
    game->gameEvents->onPauseGame.Raise();
}

void MapDialog::OnDisable() {
    BaseUI::OnDisable();
    GameMgr* game = GameMgr::instance;
    if (!game || !game->generalVariables || !game->gameEvents) return;
    game->generalVariables->isLockGameplay = false;
    game->gameEvents->onResumeGame.Raise();
}

void MapDialog::Close() {
    if (GameMgr* game = GameMgr::instance; game && game->popupMgr) game->popupMgr->HidePopUp(popupName());
}

void MapDialog::OnClickClose() {
    // Resume is raised here ahead of the interstitial; hiding the dialog raises it again, so
    // listeners must bear hearing it twice.
    if (GameMgr* game = GameMgr::instance; game && game->gameEvents) game->gameEvents->onResumeGame.Raise();
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::Interstitial);
    Close();
}

void MapDialog::ReenterGameplay(bool isDefaultMap) {
    GameMgr* game = GameMgr::instance;
    OmbricDustMgr* dust = OmbricDustMgr::instance;
    if (!game || !game->generalVariables || !game->gameEvents || !game->popupMgr) return;
    game->generalVariables->isPlayingDefaultMap = isDefaultMap;
    game->gameEvents->onResumeGame.Raise();
    game->popupMgr->ShowPopupText("Loading");
    if (dust) dust->BackToHome();  // painting stops: the next touch places nothing until a choice
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::Interstitial);
    Close();
    // Without a dust manager the dialog has still resumed and closed, but nothing is cleared or
    // loaded.
    if (!dust) return;
    // The new world starts at rest, like a world opened from the home screen.
    if (game->zoomController) game->zoomController->ResetCamera();
    dust->EnterGamelay();
}
