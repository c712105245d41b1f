/*
 * Moves the game between home and gameplay by swapping canvases and screens, resetting the clock
 * and replacing the coroutine that watches the keys. A watcher passes each key press to OnBackKey
 * or OnSpaceKey, and both look for an open dialog before they act on the state itself. What counts
 * as a dialog is decided by one table, BACK_BUTTONS, searched by TopDialog. Both Load methods set
 * the time scale to 1 before they start a watcher, whose first wait is counted in game seconds.
 */
#include "ui/SceneMgr.h"

#include <string>
#include <vector>

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PopupMgr.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"
#include "services/AdsMgr.h"
#include "services/AppVersion.h"
#include "services/RemoteConfigMgr.h"
#include "ui/UIGameplayOmbric.h"
#include "world/OmbricDustMgr.h"
#include "world/ZoomController.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
// Apple's header defines TARGET_OS_IPHONE on desktops too, as 0, so the condition tests its value
// as well as its presence.
const bool SceneMgr::IS_PHONE = true;
#else
const bool SceneMgr::IS_PHONE = false;
#endif

namespace {

// Every dialog and popup the back key can close, with the button that backs out of it.
struct BackButton {
    PopupName popup;
    const char* button;
};
// A popup left out of this table is invisible to TopDialog: with it open, the back key would quit
// or pause, and the space bar would still press stop.
constexpr BackButton BACK_BUTTONS[] = {
    {PopupName::PopupPause, "bt_resume"},        {PopupName::PopupRate, "bt_back"},
    {PopupName::PopupUpdateApp, "bt_close"},     {PopupName::PopupSaveLoad, "bt_close"},
    {PopupName::PopupLoad, "bt_close"},          {PopupName::PopupConfirmSave, "bt_cancel"},
    {PopupName::PopupConfirmClear, "bt_cancel"}, {PopupName::PopupChooseDefaultMap, "bt_close"},
};

// The topmost shown dialog and the button that backs out of it, or nulls.
engine::UIScreen* TopDialog(const PopupMgr& popups, const char** button) {
    std::vector<engine::UIScreen*> shown;  // canvases in sort order, each one's screens in child order
    engine::UISystem::GetShownScreens(shown);
    // Walks from the last screen to the first, because the list runs from bottom to top and the
    // topmost dialog must win.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        for (const BackButton& b : BACK_BUTTONS)
            if (popups.GetShown(b.popup) == &(*it)->gameObject()) {
                // IsDialogShown passes null here, as it has no use for the button's name.
                if (button) *button = b.button;
                return *it;
            }
    return nullptr;
}

// The loop has no exit of its own; it runs until StopWatchers ends it.
engine::Routine ieWatchKeys(SceneMgr& scenes, bool isHome) {
    co_await engine::WaitForSeconds(SceneMgr::WATCH_DELAY);
    while (true) {
        if (engine::Input::GetBackKeyDown()) scenes.OnBackKey(isHome);
        if (engine::Input::GetSpaceKeyDown() && !isHome) scenes.OnSpaceKey();
        co_await engine::WaitNextFrame();
    }
}

engine::Routine ieOfferUpdate(GameMgr& game) {
    co_await engine::WaitForSeconds(SceneMgr::UPDATE_DELAY);
    // LoadGameplayOmbric clears this flag, so a player who enters gameplay during the wait is not
    // interrupted by the prompt.
    if (game.generalVariables->isInSceneHome)
        game.popupMgr->ShowPopup(PopupName::PopupUpdateApp, CanvasType::CanvasPopupGeneral);
}

}  // namespace

SceneMgr::SceneMgr(GameMgr& owner) : gameMgr(owner) {}

void SceneMgr::StopWatchers() {
    if (homeWatcher_) gameMgr.StopRoutine(homeWatcher_);
    if (gameplayWatcher_) gameMgr.StopRoutine(gameplayWatcher_);
    // Forgetting the ids keeps a later call from stopping a routine that has already ended.
    homeWatcher_ = gameplayWatcher_ = {};
}

bool SceneMgr::IsUpdateWanted() const {
    if (!gameMgr.remoteConfigMgr) return false;
    const ModelConfigGameServer& c = gameMgr.remoteConfigMgr->GetConfigPlatform();
    if (c.update_mode != 1) return false;
    // update_is_ads of 1 makes the offer whatever the version; 0 makes it when the configured
    // version_code is higher than this build's, so equal codes give no offer. Other values give
    // none either.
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
    // The old watcher must end before the new one starts, or one press of the back key would be
    // handled twice.
    StopWatchers();
    homeWatcher_ = gameMgr.StartRoutine(ieWatchKeys(*this, true));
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
    // Cleared before the toolbar is shown; a pending ieOfferUpdate reads it when its wait is over.
    gv.isInSceneHome = false;
    popups.ShowPopup(PopupName::UIGameplayOmbric, CanvasType::CanvasGameplay);
    popups.HidePopUp(PopupName::UIHome);
    gv.isLockGameplay = false;
    if (OmbricDustMgr::instance) OmbricDustMgr::instance->EnterGamelay();
    StopWatchers();
    gameplayWatcher_ = gameMgr.StartRoutine(ieWatchKeys(*this, false));
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::Banner);
}

// Gives null when the toolbar is not shown, which makes both key reactions do nothing.
UIGameplayOmbric* SceneMgr::Toolbar() const {
    engine::GameObject* obj = gameMgr.popupMgr->GetShown(PopupName::UIGameplayOmbric);
    return obj ? obj->GetComponent<UIGameplayOmbric>() : nullptr;
}

bool SceneMgr::IsDialogShown() const {
    return TopDialog(*gameMgr.popupMgr, nullptr) != nullptr;
}

bool SceneMgr::CloseTopDialog() {
    const char* name = nullptr;
    engine::UIScreen* dialog = TopDialog(*gameMgr.popupMgr, &name);
    if (!dialog) return false;
    // Clicking the dialog's own button, instead of hiding the dialog, runs whatever that button is
    // wired to. A disabled button is not clicked.
    if (auto* button = dialog->FindPart<engine::Button>(name, true); button && button->isActiveAndEnabled())
        button->Click();
    else
        engine::Log::Warning("SceneMgr: '" + dialog->screenName() + "' has no '" + name +
                             "' to close it with");
    return true;  // the key was for the dialog either way
}

void SceneMgr::OnBackKey(bool isHome) {
    if (CloseTopDialog()) return;
    if (isHome) {
        engine::Application::Quit();
        return;
    }
    if (isBackPausing)
        if (UIGameplayOmbric* toolbar = Toolbar()) toolbar->OnClickPause();
}

void SceneMgr::OnSpaceKey() {
    if (IsDialogShown()) return;
    if (UIGameplayOmbric* toolbar = Toolbar()) toolbar->OnClickStop();
}
