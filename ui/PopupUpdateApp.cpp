/*
 * Shows the update notice with texts and a link taken from the remote configuration, and opens
 * that link on request.
 */
#include "ui/PopupUpdateApp.h"

#include "core/GameMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/services/OpenLink.h"
#include "engine/ui/Text.h"
#include "services/RemoteConfigMgr.h"
#include "core/PopupMgr.h"

// Parts are looked up by name and may be missing, which is why OnEnable checks each one before
// writing to it.
void PopupUpdateApp::GetAllComponents() {
    BaseUI::GetAllComponents();
    txt_title = FindPart<engine::Text>("txt_title");
    txt_content = FindPart<engine::Text>("txt_content");
    txt_action = FindPart<engine::Text>("txt_action");
}

void PopupUpdateApp::SetUIEvents() {
    OnClick("bt_action", [this] {
        // The link opened is the one stored when the popup was last enabled.
        engine::OpenLink::Open(link);
        if (GameMgr::instance) GameMgr::instance->popupMgr->HidePopUp(PopupName::PopupUpdateApp);
    });
    OnClick("bt_close", [] {
        if (GameMgr::instance) GameMgr::instance->popupMgr->HidePopUp(PopupName::PopupUpdateApp);
    });
}

// The texts and link are refreshed at each showing, so a newer configuration is picked up. Without
// a GameMgr they stay as they were.
void PopupUpdateApp::OnEnable() {
    BaseUI::OnEnable();
    GameMgr* game = GameMgr::instance;
    if (!game) return;
    const ModelConfigGameServer& c = game->remoteConfigMgr->GetConfigPlatform();
    if (txt_title) txt_title->SetText(c.update_tile);
    if (txt_content) txt_content->SetText(c.update_message);
    if (txt_action) txt_action->SetText(c.update_action);
    link = c.update_link;
}

REGISTER_COMPONENT(PopupUpdateApp) {
    engine::ComponentRegistry::Get().Add<PopupUpdateApp>("PopupUpdateApp");
}
