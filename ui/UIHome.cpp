/*
 * Fills the home screen and turns its presses into a choice of built-in map or save slot, then
 * starts gameplay. Each activation resets the camera, sets up both lists and selects the new-game
 * tab. The shared flag isPlayingDefaultMap carries the tab choice: the tab clicks set it, and the
 * play button reads it to decide whether the chosen save slot must hold data first. While it
 * exists, the screen is also reachable through the UI manager.
 */
#include "ui/UIHome.h"

#include "core/Analytics.h"
#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PrefsMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/UISystem.h"
#include "maps/SaveSlotWidget.h"
#include "maps/SelectMapManager.h"
#include "core/PopupMgr.h"
#include "ui/SceneMgr.h"
#include "core/UIMgr.h"
#include "world/ZoomController.h"

void UIHome::GetAllComponents() {
    BaseUI::GetAllComponents();
    tab_newGame = FindPart("tab_newGame");
    tab_loadGame = FindPart("tab_loadGame");
    img_panelNewGame = FindPart("img_panelNewGame");
    img_panelLoadGame = FindPart("img_panelLoadGame");
    slots = FindPart<engine::Transform>("slots");
    selectMapManager = FindPart<SelectMapManager>("containMapPreview");
}

void UIHome::SetUIEvents() {
    OnClick("bt_newGame", [this] { OnClickNewGameTab(); });
    OnClick("bt_loadGame", [this] { OnClickLoadGameTab(); });
    OnClick("bt_ombricdust", [this] { OnClickPlay(); });
}

void UIHome::OnCreate() {
    BaseUI::OnCreate();
    if (GameMgr::instance) GameMgr::instance->uiMgr->uiHome = this;
}

void UIHome::OnDestroy() {
    BaseUI::OnDestroy();
    // Clears the link only if it still points here, so a newer home screen that has already
    // registered itself is not lost.
    if (GameMgr::instance && GameMgr::instance->uiMgr->uiHome == this) GameMgr::instance->uiMgr->uiHome = nullptr;
}

bool UIHome::IsRateDue() {
    GameMgr* game = GameMgr::instance;
    if (!game) return false;
    const PrefsMgr& prefs = *game->prefsMgr;
    const int session = prefs.GetSessionPlay();
    // Due only in play session 3 or 5, with no rating stored and a dislike count of at most 1;
    // session 4 gives false.
    return !prefs.HasRateGame() && prefs.GetDislikeGame() <= 1 && (session == 3 || session == 5);
}

void UIHome::OnStart() {
    if (IsRateDue()) GameMgr::instance->popupMgr->ShowPopup(PopupName::PopupRate, CanvasType::CanvasPopupGeneral);
}

void UIHome::OnEnable() {
    BaseUI::OnEnable();
    GameMgr* game = GameMgr::instance;
    if (!game) return;
    if (game->zoomController) game->zoomController->ResetCamera();
    SetUpSlots();
    game->generalVariables->isPlayingDefaultMap = true;
    // Both panels stay active; ShowTab brings one to the front instead of hiding the other.
    if (img_panelNewGame) img_panelNewGame->SetActive(true);
    if (img_panelLoadGame) img_panelLoadGame->SetActive(true);
    ShowTab(true);
}

void UIHome::SetUpSlots() {
    if (selectMapManager) selectMapManager->SetUp();
    if (slots) SaveSlotWidget::SetUpList(*slots);
}

void UIHome::ShowTab(bool isNewGame) {
    if (tab_newGame) tab_newGame->SetActive(isNewGame);
    if (tab_loadGame) tab_loadGame->SetActive(!isNewGame);
    // The two panels lie on top of each other: the chosen tab's panel comes to the front.
    if (engine::GameObject* front = isNewGame ? img_panelNewGame : img_panelLoadGame) {
        engine::Transform* parent = front->transform().parent();
        // Detaching and reattaching moves the panel behind its siblings in child order, so it is
        // drawn over them.
        front->transform().SetParent(nullptr, false);
        front->transform().SetParent(parent, false);
        engine::UISystem::MarkLayoutDirty();
    }
}

void UIHome::OnClickNewGameTab() {
    if (GameMgr::instance) GameMgr::instance->generalVariables->isPlayingDefaultMap = true;
    ShowTab(true);
}

void UIHome::OnClickLoadGameTab() {
    if (GameMgr::instance) GameMgr::instance->generalVariables->isPlayingDefaultMap = false;
    ShowTab(false);
}

void UIHome::OnClickPlay() {
    GameMgr* game = GameMgr::instance;
    if (!game) return;
    GeneralVariables& gv = *game->generalVariables;
    // An empty save string ends the load-game path with a popup; a built-in map skips this check.
    if (!gv.isPlayingDefaultMap && game->prefsMgr->GetUserMapData(gv.currentUserMap).empty()) {
        game->popupMgr->ShowPopupText("Slot is empty!", CanvasType::CanvasPopupGeneral);
        return;
    }
    Analytics::LogEvent("Kelbrin");
    game->sceneMgr->LoadGameplayOmbric();
    // Start of the 90-second gap before an interstitial in gameplay: entered at 40, one can come
    // due from 130.
    gv.markTimeLastShowInter = static_cast<float>(engine::Time::time());
}

REGISTER_COMPONENT(UIHome) {
    engine::ComponentRegistry::Get().Add<UIHome>("UIHome");
}
