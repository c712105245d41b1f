/*
 * Joins the chooser's buttons to SelectMapManager, which holds the list, and to the shared dialog
 * code, which pauses, closes and re-enters gameplay. The chosen map lives in currentDefaultMap, so
 * stepping and playing need no state of their own here.
 */
#include "maps/PopupChooseDefaultMap.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ui/ScrollList.h"
#include "maps/SelectMapManager.h"

void PopupChooseDefaultMap::OnCreate() {
    MapDialog::OnCreate();
    engine::Log::Info("Init selectMapManager from popup chooose default map");
}

void PopupChooseDefaultMap::GetAllComponents() {
    MapDialog::GetAllComponents();
    selectMapManager = FindPart<SelectMapManager>("containMapPreview");
    scrollView = FindPart<engine::ScrollList>("ScrollView");
}

void PopupChooseDefaultMap::SetUIEvents() {
    OnClick("bt_close", [this] { OnClickClose(); });
    OnClick("bt_ombricdust", [this] { OnClickPlay(); });
    OnClick("bt_prev", [this] { Step(-1); });
    OnClick("bt_next", [this] { Step(1); });
}

void PopupChooseDefaultMap::OnEnable() {
    MapDialog::OnEnable();
    // Set up at each showing, so the list reflects the choice as it stands now.
    if (selectMapManager) selectMapManager->SetUp();
}

void PopupChooseDefaultMap::Step(int delta) {
    GameMgr* game = GameMgr::instance;
    if (!selectMapManager || !game || !game->generalVariables) return;
    const int n = selectMapManager->shownCount();
    // Needed before the clamp: with no maps the upper bound would be -1, below the lower one,
    // which std::clamp does not allow.
    if (n <= 0) return;
    // Stepping stops at the ends and does not wrap: with 5 maps, +1 from 4 stays at 4.
    const int at = std::clamp(game->generalVariables->currentDefaultMap + delta, 0, n - 1);
    selectMapManager->Choose(at);
}

void PopupChooseDefaultMap::OnClickPlay() {
    ReenterGameplay(true);
}

REGISTER_COMPONENT(PopupChooseDefaultMap) {
    engine::ComponentRegistry::Get().Add<PopupChooseDefaultMap>("PopupChooseDefaultMap");
}
