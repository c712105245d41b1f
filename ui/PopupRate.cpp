/*
 * Connects the two buttons of the rating popup to the saved preferences and the store page.
 */
#include "ui/PopupRate.h"

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PrefsMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/services/OpenLink.h"
#include "engine/services/SettingsStore.h"
#include "core/PopupMgr.h"

void PopupRate::SetUIEvents() {
    OnClick("bt_back", [] {
        GameMgr* game = GameMgr::instance;
        if (!game) return;
        // The count is read and written back one higher, so every press of "back" adds to the
        // total.
        game->prefsMgr->SetDislikeGame(game->prefsMgr->GetDislikeGame() + 1);
        game->popupMgr->HidePopUp(PopupName::PopupRate);
    });
    // The rating is recorded as soon as the page is asked for, whatever the player does there.
    // This branch does not hide the popup.
    OnClick("bt_rate", [] {
        GameMgr* game = GameMgr::instance;
        if (!game) return;
        game->prefsMgr->SetRateGame();
        // Coming back from the store page is not a reason for an app-open ad.
        game->generalVariables->causeLeaveGame = CauseLeaveGame::RateGame;
        // Opened last, so the leave reason is already set when the player leaves the game. A
        // stored address takes precedence over the built-in one.
        engine::OpenLink::Open(engine::SettingsStore::Get().GetString(KEY_STORE_URL, DEFAULT_STORE_URL));
    });
}

REGISTER_COMPONENT(PopupRate) {
    engine::ComponentRegistry::Get().Add<PopupRate>("PopupRate");
}
