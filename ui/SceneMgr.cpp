#include "ui/SceneMgr.h"

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "services/AdsMgr.h"
#include "services/AppVersion.h"
#include "services/RemoteConfigMgr.h"
#include "core/PopupMgr.h"
#include "world/OmbricDustMgr.h"
#include "world/ZoomController.h"

namespace {

engine::Routine ieWatchBackKey(bool isHome) {
    co_await engine::WaitForSeconds(SceneMgr::WATCH_DELAY);
    while (true) {
        if (engine::Input::GetBackKeyDown() && isHome) engine::Application::Quit();
        co_await engine::WaitNextFrame();
    }
}

engine::Routine ieOfferUpdate(GameMgr& game) {
    co_await engine::WaitForSeconds(SceneMgr::UPDATE_DELAY);
    if (game.generalVariables->isInSceneHome)
        game.popupMgr->ShowPopup(PopupName::PopupUpdateApp, CanvasType::CanvasPopupGeneral);
}

}  // namespace

SceneMgr::SceneMgr(GameMgr& owner) : gameMgr(owner) {}

void SceneMgr::StopWatchers() {
    if (homeWatcher_) gameMgr.StopRoutine(homeWatcher_);
    if (gameplayWatcher_) gameMgr.StopRoutine(gameplayWatcher_);
    homeWatcher_ = gameplayWatcher_ = {};
}

bool SceneMgr::IsUpdateWanted() const {
    if (!gameMgr.remoteConfigMgr) return false;
    const ModelConfigGameServer& c = gameMgr.remoteConfigMgr->GetConfigPlatform();
    if (c.update_mode != 1) return false;
    return c.update_is_ads == 1 || (c.update_is_ads == 0 && c.version_code > AppVersion::VERSION_CODE);
}

void SceneMgr::LoadSceneHome() {
    PopupMgr& popups = *gameMgr.popupMgr;
    engine::Time::SetTimeScale(1);
    popups.ActiveCanvasHome();
    popups.DeactiveCanvasGameplay();
    popups.ShowPopup(PopupName::UIHome, CanvasType::CanvasMainHome);
    popups.HidePopUp(PopupName::UIGameplayOmbric);
    popups.HidePopUp(PopupName::UIGameplayClassic);
    popups.HidePopUp(PopupName::UIGameplayBattle);
    popups.HidePopUp(PopupName::UIGameplayZombie);
    StopWatchers();
    homeWatcher_ = gameMgr.StartRoutine(ieWatchBackKey(true));
    if (IsUpdateWanted()) gameMgr.StartRoutine(ieOfferUpdate(gameMgr));
}

void SceneMgr::LoadGameplayOmbric() {
    PopupMgr& popups = *gameMgr.popupMgr;
    GeneralVariables& gv = *gameMgr.generalVariables;
    if (gameMgr.zoomController) gameMgr.zoomController->ResetCamera();
    gv.currentGameMode = GameMode::Kelbrin;
    engine::Time::SetTimeScale(1);
    popups.ActiveCanvasGameplay();
    popups.DeactiveCanvasHome();
    gv.isInSceneHome = false;
    popups.ShowPopup(PopupName::UIGameplayOmbric, CanvasType::CanvasGameplay);
    popups.HidePopUp(PopupName::UIHome);
    gv.isLockGameplay = false;
    if (OmbricDustMgr::instance) OmbricDustMgr::instance->EnterGamelay();
    StopWatchers();
    gameplayWatcher_ = gameMgr.StartRoutine(ieWatchBackKey(false));
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::Banner);
}
