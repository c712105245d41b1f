/*
 * Freezes the game while the pause popup is enabled and handles its two buttons. OnEnable locks
 * editing and sets the time scale to 0, and OnDisable undoes both, so however the popup is
 * disabled the game is released.
 */
#include "ui/PopupPause.h"

#include "core/GameEvents.h"
#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "services/AdsMgr.h"
#include "core/PopupMgr.h"
#include "ui/SceneMgr.h"
#include "world/OmbricDustMgr.h"

void PopupPause::SetUIEvents() {
    OnClick("bt_resume", [this] { OnClickResume(); });
    OnClick("bt_home", [this] { OnClickHome(); });
}

void PopupPause::OnEnable() {
    BaseUI::OnEnable();
    if (GameMgr* game = GameMgr::instance) game->generalVariables->isLockGameplay = true;
    engine::Time::SetTimeScale(0);
}

void PopupPause::OnDisable() {
    BaseUI::OnDisable();
    if (GameMgr* game = GameMgr::instance) game->generalVariables->isLockGameplay = false;
    engine::Time::SetTimeScale(1);
}

void PopupPause::OnClickResume() {
    GameMgr* game = GameMgr::instance;
    if (!game) return;
    // Listeners hear of the resume before the popup is hidden, so the lock and the zero time scale
    // are still in force while they run.
    game->gameEvents->onResumeGame.Raise();
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::Interstitial);
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::Banner);
    game->popupMgr->HidePopUp(PopupName::PopupPause);
}

void PopupPause::OnClickHome() {
    GameMgr* game = GameMgr::instance;
    if (!game) return;
    // Time is restored first because the event, the return home and the scene load all come before
    // the popup is hidden. OnDisable sets the same value again, which changes nothing.
    engine::Time::SetTimeScale(1);
    game->gameEvents->onResumeGame.Raise();
    if (game->generalVariables->currentGameMode == GameMode::Kelbrin && OmbricDustMgr::instance)
        OmbricDustMgr::instance->BackToHome();
    game->sceneMgr->LoadSceneHome();
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::Interstitial);
    AdsMgr::Hide(AdsNetwork::Applovin);
    AdsMgr::Request(AdsNetwork::Admob, AdsType::CollapBanner);
    game->popupMgr->HidePopUp(PopupName::PopupPause);
}

REGISTER_COMPONENT(PopupPause) {
    engine::ComponentRegistry::Get().Add<PopupPause>("PopupPause");
}
