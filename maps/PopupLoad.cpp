/*
 * Lists the save slots and loads the chosen one. SaveSlotWidget writes the choice to
 * currentUserMap, and OnClickLoad reads it back from there.
 */
#include "maps/PopupLoad.h"

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PrefsMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "maps/SaveSlotWidget.h"

void PopupLoad::GetAllComponents() {
    MapDialog::GetAllComponents();
    slots = FindPart<engine::Transform>("slots");
}

void PopupLoad::SetUIEvents() {
    OnClick("bt_close", [this] { OnClickClose(); });
    OnClick("bt_load", [this] { OnClickLoad(); });
}

void PopupLoad::OnEnable() {
    MapDialog::OnEnable();
    // Numbers and fills the widgets at each showing, so a slot saved since then appears.
    if (slots) SaveSlotWidget::SetUpList(*slots);
}

void PopupLoad::OnClickLoad() {
    GameMgr* game = GameMgr::instance;
    if (!game || !game->generalVariables || !game->prefsMgr || !game->popupMgr) return;
    // Tested before ReenterGameplay, which clears the running world before anything is loaded.
    if (game->prefsMgr->GetUserMapData(game->generalVariables->currentUserMap).empty()) {
        game->popupMgr->ShowPopupText("Slot is empty!");
        return;
    }
    ReenterGameplay(false);
}

REGISTER_COMPONENT(PopupLoad) {
    engine::ComponentRegistry::Get().Add<PopupLoad>("PopupLoad");
}
