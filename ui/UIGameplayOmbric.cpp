/*
 * Runs the gameplay toolbar: it finds the item, tab and tool buttons by name, ties their clicks to
 * the OnClick methods and hands the player's choice to OmbricDustMgr. GetAllComponents has to come
 * before SetUIEvents, which wires up what the first one stored. Each showing resets tabs, badges
 * and the stop icon, opens FIRST_TAB and measures the floor after a delay. From then on OnUpdate
 * keeps the floor, the icon and the markers in step with the window, the clock and the world.
 */
#include "ui/UIGameplayOmbric.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/GameConfig.h"
#include "core/GameEvents.h"
#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/SpriteMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectId.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "maps/CreateMapController.h"
#include "maps/PopupConfirmClear.h"
#include "services/AdsMgr.h"
#include "services/RemoteConfigMgr.h"
#include "ui/BtnElementType.h"
#include "ui/BtnTypeObject.h"
#include "core/PopupMgr.h"
#include "ui/Toast.h"
#include "world/OmbricDustMgr.h"

namespace {

// May be null, so callers test the result before each use.
OmbricDustMgr* Dust() {
    return OmbricDustMgr::instance;
}

PopupMgr* Popups() {
    // Null without a game manager; ShowDialog and the click handlers then skip their popup.
    return GameMgr::instance ? GameMgr::instance->popupMgr.get() : nullptr;
}

void RaisePause() {
    if (GameMgr::instance && GameMgr::instance->gameEvents)
        GameMgr::instance->gameEvents->onPauseGame.Raise();
}

void ShowDialog(PopupName name) {
    if (PopupMgr* popups = Popups()) popups->ShowPopup(name, CanvasType::CanvasPopupGeneral);
}

// Picture 0 is for a running clock, 1 for a stopped one.
const engine::Sprite* StopPicture(int i) {
    const SpriteMgr* sprites = GameMgr::instance ? GameMgr::instance->spriteMgr : nullptr;
    // A list with one picture gives null for index 1 instead of reading past its end.
    if (!sprites || static_cast<int>(sprites->pauseStopBtn.size()) <= i) return nullptr;
    return sprites->pauseStopBtn[static_cast<size_t>(i)];
}

}  // namespace

// ---------------------------------------------------------------- building

void UIGameplayOmbric::GetAllComponents() {
    BaseUI::GetAllComponents();
    contentElement = FindPart<engine::UIRect>("ContentElement");
    if (contentElement) {
        // Registration order is the catalog's toolbar order; each button knows its category.
        const std::span<const DotElementType> items = GameConfig::ToolbarItems();
        itemButtons.reserve(items.size());
        for (DotElementType type : items) {
            const std::string_view name = GameConfig::ToolbarButton(type);
            // Find takes a C string, and a string_view need not end in a zero, hence the copy.
            engine::Transform* t = contentElement->transform().Find(std::string(name).c_str());
            engine::Button* button = t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
            BtnElementType* info = t ? t->gameObject().GetComponent<BtnElementType>() : nullptr;
            // An item without its button is left out and the rest go on, so an index into
            // itemButtons is not the item's position in the catalog.
            if (!button || !info) {
                engine::Log::Warning("UIGameplayOmbric: no item button '" + std::string(name) + "'");
                continue;
            }
            dictButtonElement[type] = button;
            itemButtons.push_back({type, button, info});
        }
        // The panel's columns follow the buttons shown, two to a column, spacing_item apart.
        if (auto* grid = contentElement->GetComponent<engine::LayoutGroup>())
            grid->cellSize.x = spacing_item - grid->spacing.x;
    }
    if (engine::Transform* bar = FindPart<engine::Transform>("bar_title")) {
        for (const GameConfig::TabInfo& tab : GameConfig::Tabs()) {
            // Must come before the lookup and the warning, which both use the name as a C string.
            if (!tab.button) continue;
            engine::Transform* t = bar->Find(tab.button);
            BtnTypeObject* info = t ? t->gameObject().GetComponent<BtnTypeObject>() : nullptr;
            if (!info) {
                engine::Log::Warning(std::string("UIGameplayOmbric: no tab '") + tab.button + "'");
                continue;
            }
            // The tab table overrides any category the template gave this button. Item buttons are
            // different: theirs is not set here and is read back when a tab opens.
            info->type = tab.type;
            dictButtonType[tab.type] = info;
        }
    }
    bt_eraser = FindPart<engine::Button>("bt_eraser");
    bt_stop = FindPart<engine::Button>("bt_stop");
    bt_clear = FindPart<engine::Button>("bt_clear");
    bt_save = FindPart<engine::Button>("bt_saveMap");
    bt_choose = FindPart<engine::Button>("bt_chooseMap");
    bt_load = FindPart<engine::Button>("bt_loadMap");
    if (bt_stop) {
        // Both parts are optional; SyncStopIcon checks each before changing it.
        if (engine::Transform* i = bt_stop->transform().Find("icon"))
            stopIcon_ = i->gameObject().GetComponent<engine::Image>();
        if (engine::Transform* c = bt_stop->transform().Find("Text"))
            stopCaption_ = c->gameObject().GetComponent<engine::Text>();
    }
    go_toast = FindPart<engine::GameObject>("Toast");
    animator_toast = go_toast ? go_toast->GetComponent<Toast>() : nullptr;
    txt_toast = FindPart<engine::Text>("txt_content");
    rectFloorPoint = FindPart<engine::UIRect>("floorPoint");
    bt_pause = FindPart<engine::Button>("bt_pause");
    bt_clearOnTop = FindPart<engine::Button>("bt_clearOnTop");
    scrollRect = FindPart<engine::ScrollList>("Scroll View");
}

void UIGameplayOmbric::SetUIEvents() {
    // Captures the index, not the entry, and OnClickElement checks its range and looks the item up
    // at click time.
    for (size_t i = 0; i < itemButtons.size(); ++i)
        OnClick(itemButtons[i].button, [this, i] { OnClickElement(static_cast<int>(i)); });
    for (auto& [type, tab] : dictButtonType) {
        // A plain copy, because lambdas could not capture a structured binding before C++20.
        const ObjectType t = type;
        OnClick(tab->GetComponent<engine::Button>(), [this, t] { OnClickTab(t); });
    }
    OnClick(bt_eraser, [this] { OnClickEraser(); });
    OnClick(bt_stop, [this] { OnClickStop(); });
    OnClick(bt_clear, [this] { OnClickClear(); });
    OnClick(bt_save, [this] { OnClickSave(); });
    OnClick(bt_choose, [this] { OnClickChooseMap(); });
    OnClick(bt_load, [this] { OnClickLoad(); });
    OnClick(bt_pause, [this] { OnClickPause(); });
    // The second clear button leads to the same confirmation as the one among the tools.
    OnClick(bt_clearOnTop, [this] { OnClickClear(); });
}

// ---------------------------------------------------------------- showing

UIGameplayOmbric::UIGameplayOmbric() {
    reportsState_ = true;
}

void UIGameplayOmbric::Describe(nlohmann::json& out) const {
    if (animator_toast && animator_toast->isShown())
        out["toast"] = animator_toast->text();
    else
        out["toast"] = nullptr;
    // What the toolbar shows as chosen: an item's type name, "eraser", or null.
    out["chosen"] = nullptr;
    // The loop keeps the last marked item, and the eraser check after it has the final word.
    for (const ItemButton& b : itemButtons)
        if (b.info->isActiveMarkerShown()) out["chosen"] = GameConfig::Find(b.type)->typeName;
    if (IsToolMarkerShown(bt_eraser)) out["chosen"] = "eraser";
}

void UIGameplayOmbric::OnEnable() {
    BaseUI::OnEnable();
    AlignFooterWithBanner();
    // Each showing of the toolbar counts as one more game, as does each confirmed clear.
    if (GameMgr* game = GameMgr::instance) game->SetCountGame(game->CountGame() + 1);
    isFloorPlaced_ = false;
    // ToolbarLayout arranges the band in an update after it is shown, so a floor measured right
    // here could rest on the old layout.
    StartRoutine(iePlaceFloor());
    // Worked out at each showing, since an unlock or the presence of an ad network changes the
    // answer.
    for (const ItemButton& item : itemButtons) item.info->SetAdsBadge(IsLocked(item.type));
    // Puts out every tab first, because SetContentElementByType lights the chosen one without
    // touching the others.
    for (auto& [type, tab] : dictButtonType) tab->SetInactive(true);
    // Stores the opposite of the real state: with the clock running the flag becomes true,
    // SyncStopIcon finds it stopped = false, sees a difference and sets the picture. Without this,
    // an unchanged clock would leave the template's picture in place.
    isStopIconStopped_ = engine::Time::timeScale() != 0;  // forces the picture of the clock's state
    SyncStopIcon();
    SetContentElementByType(FIRST_TAB);
    if (go_toast) go_toast->SetActive(false);
}

void UIGameplayOmbric::OnDisable() {
    BaseUI::OnDisable();
    // Switches off the comparison in OnUpdate until the next showing has measured the floor again.
    isFloorPlaced_ = false;
}

engine::Routine UIGameplayOmbric::iePlaceFloor() {
    co_await engine::WaitForSeconds(FLOOR_DELAY);
    PlaceFloor();
}

void UIGameplayOmbric::PlaceFloor() {
    OmbricDustMgr* dust = Dust();
    if (!rectFloorPoint || !dust) return;
    // Screen size and point are stored together, as these are what OnUpdate compares to notice a
    // change.
    floorScreen_ = ScreenSize();
    floorPoint_ = rectFloorPoint->screenRect().center();
    dust->ResizeRangePlay(floorPoint_);
    // Set last, so a call that returned early for lack of a marker or a world does not start the
    // tracking.
    isFloorPlaced_ = true;
}

engine::Vec2 UIGameplayOmbric::ScreenSize() {
    engine::Renderer* r = engine::Renderer::Current();
    // Without a renderer the size is zero.
    if (!r) return {};
    return {static_cast<float>(r->screenWidth()), static_cast<float>(r->screenHeight())};
}

void UIGameplayOmbric::OnUpdate() {
    // A window resized during play moves the toolbar's top edge (or the camera's view of the world);
    // the floor follows it.
    if (isFloorPlaced_ && rectFloorPoint) {
        // The screen size is compared as well as the point, because a resize can change the
        // camera's view even if the point stays where it was.
        const engine::Vec2 screen = ScreenSize();
        const engine::Vec2 point = rectFloorPoint->screenRect().center();
        if (screen.x != floorScreen_.x || screen.y != floorScreen_.y || point.x != floorPoint_.x ||
            point.y != floorPoint_.y)
            PlaceFloor();
    }
    // Checked each frame because other code, such as SceneMgr, also sets the time scale.
    SyncStopIcon();
    SyncSelectionMarkers();
}

void UIGameplayOmbric::SyncSelectionMarkers() {
    OmbricDustMgr* dust = Dust();
    // Markers stand while the world reports that it is spawning. Once it does not, they are
    // cleared here, whatever ended it.
    if (!dust || dust->IsSpawnElement()) return;
    for (const ItemButton& b : itemButtons)
        if (b.info->isActiveMarkerShown()) b.info->SetActiveMarker(false);
    SetToolMarker(bt_eraser, false);
}

// ---------------------------------------------------------------- tabs and items

void UIGameplayOmbric::SetContentElementByType(ObjectType type) {
    // Ends the spawning of the previous choice, whose button may be about to disappear.
    if (OmbricDustMgr* dust = Dust()) dust->StopCorouSpawnElement();
    shownType_ = type;
    if (auto it = dictButtonType.find(type); it != dictButtonType.end()) it->second->SetInactive(false);
    for (const ItemButton& item : itemButtons) {
        item.info->SetActiveMarker(false);
        // Compares with the button's own category, so an item shows under the tab its template
        // names.
        item.button->gameObject().SetActive(item.info->type == type);
    }
    if (type == ObjectType::Tool) InActiveButton();
    // The tool buttons are not in itemButtons, so the loop above does not reach them; they are
    // shown or hidden here.
    ShowToolButtons(type == ObjectType::Tool);
    // Each category starts at the beginning of the panel.
    if (contentElement) contentElement->SetAnchoredPosition({0, contentElement->anchoredPosition().y});
}

void UIGameplayOmbric::OnClickTab(ObjectType type) {
    // Has to precede SetContentElementByType, or the tab left behind would stay lit beside the new
    // one.
    for (auto& [t, tab] : dictButtonType) tab->SetInactive(true);
    SetToolMarker(bt_eraser, false);
    SetContentElementByType(type);
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::Interstitial);
}

void UIGameplayOmbric::OnClickElement(int index) {
    // The index comes from a click handler and is checked against the list before it is used.
    if (index < 0 || index >= static_cast<int>(itemButtons.size())) return;
    const ItemButton& item = itemButtons[static_cast<size_t>(index)];
    // A locked item is not selected by this click. It is offered for a reward video, or a message
    // appears if none is loaded, and the selection is left to UnlockElement.
    if (IsLocked(item.type)) {
        if (AdsMgr::IsLoaded(AdsNetwork::Applovin, AdsType::RewardVideo)) {
            // The reward may come after the screen was hidden, or shown again from the pool: find the
            // screen itself again then, whichever use of it is current.
            const engine::ObjectId self = gameObject().id();
            // Copied, because the callback may run long after this call and must not hold a
            // reference into itemButtons.
            const DotElementType type = item.type;
            AdsMgr::Show(AdsNetwork::Applovin, AdsType::RewardVideo, [self, type] {
                if (engine::GameObject* obj = engine::Scene::Current().Resolve(self))
                    if (auto* screen = obj->GetComponent<UIGameplayOmbric>()) screen->UnlockElement(type);
            });
        } else if (PopupMgr* popups = Popups()) {
            popups->ShowPopupText("Video Not Available!", CanvasType::CanvasPopupGeneral);
        }
        return;
    }
    const std::string_view name = GameConfig::DisplayName(item.type).value_or("");
    // When an interstitial is due, the current spawning stops before the item is selected, and the
    // ad comes last, once marker and toast are in place.
    if (IsInterReady()) {
        if (OmbricDustMgr* dust = Dust()) dust->StopCorouSpawnElement();
        SelectElement(item);
        ShowToast(name);
        AdsMgr::Show(AdsNetwork::Applovin, AdsType::Interstitial);
        return;
    }
    SelectElement(item);
    ShowToast(name);
}

void UIGameplayOmbric::SelectElement(const ItemButton& item) {
    // Clears the other markers before setting one, so an item and the eraser are not shown as
    // chosen together.
    for (const ItemButton& b : itemButtons) b.info->SetActiveMarker(false);
    SetToolMarker(bt_eraser, false);
    item.info->SetActiveMarker(true);
    if (OmbricDustMgr* dust = Dust()) dust->SelectElement(item.type);
}

// Finishes what a click on a locked item began: the reward unlocks the item and selects it at
// once, with no second click.
void UIGameplayOmbric::UnlockElement(DotElementType type) {
    const ItemButton* item = FindItem(type);
    // Leaves the item locked if this toolbar has no button for it.
    if (!item) return;
    GameConfig::Unlock(type);
    item->info->SetAdsBadge(false);
    const SpriteMgr* sprites = GameMgr::instance ? GameMgr::instance->spriteMgr : nullptr;
    for (const ItemButton& b : itemButtons) {
        // Takes the highlighted picture off each button, the new one included, which gets its own
        // back below.
        b.info->SetPump(sprites ? sprites->sprite_pump_deactive : nullptr, false);
        b.info->SetActiveMarker(false);
    }
    SetToolMarker(bt_eraser, false);
    item->info->SetActiveMarker(true);
    item->info->SetPump(sprites ? sprites->sprite_pump_active : nullptr, true);
    if (OmbricDustMgr* dust = Dust()) dust->SelectElement(type);
    ShowToast(GameConfig::DisplayName(type).value_or(""));
}

bool UIGameplayOmbric::IsLocked(DotElementType type) {
    // Without an ad network no reward video could open the item, so the lock is ignored.
    return GameConfig::IsLocked(type) && AdsMgr::HasAdNetwork();
}

bool UIGameplayOmbric::IsInterReady() const {
    GameMgr* game = GameMgr::instance;
    // Lacking any of these, the answer is no and the item is selected without an ad.
    if (!game || !game->remoteConfigMgr || !game->generalVariables) return false;
    if (game->remoteConfigMgr->GetConfigPlatform().admob_show_inter != 1) return false;
    // The gap counts from the last interstitial noted; a wait of exactly INTER_GAP is long enough.
    if (engine::Time::time() - game->generalVariables->markTimeLastShowInter < INTER_GAP) return false;
    return AdsMgr::IsLoaded(AdsNetwork::Applovin, AdsType::Interstitial);
}

void UIGameplayOmbric::ShowToast(std::string_view content) {
    if (animator_toast) animator_toast->Show(content);
}

// The pointer leads into itemButtons, so it holds as long as that list is not changed.
const UIGameplayOmbric::ItemButton* UIGameplayOmbric::FindItem(DotElementType type) const {
    for (const ItemButton& item : itemButtons)
        if (item.type == type) return &item;
    return nullptr;
}

void UIGameplayOmbric::ScrollIntoView(DotElementType type) {
    const ItemButton* item = FindItem(type);
    // Items of other tabs are inactive and have no place in the panel to scroll to.
    if (!item || !scrollRect || !item->button->gameObject().activeInHierarchy()) return;
    const engine::Rect view = scrollRect->uiRect().screenRect();
    const engine::Rect b = item->button->uiRect().screenRect();
    float dx = 0;
    // Finds the shortest shift that brings the button inside. With a view from 100 to 900, a
    // button at 40 to 200 gives +60, and one at 850 to 1010 gives 900 - 1010 = -110. A button
    // already in view gives 0 and nothing moves.
    if (b.min.x < view.min.x)
        dx = view.min.x - b.min.x;
    else if (b.max.x > view.max.x)
        dx = view.max.x - b.max.x;
    if (dx != 0) scrollRect->ScrollBy({dx, 0});
}

// ---------------------------------------------------------------- tools

void UIGameplayOmbric::SetToolMarker(engine::Button* button, bool isShown) {
    // The marker is the object "active" under the button's first child; a button without either is
    // passed over.
    if (!button || button->transform().childCount() == 0) return;
    if (engine::Transform* a = button->transform().GetChild(0)->Find("active"))
        a->gameObject().SetActive(isShown);
}

bool UIGameplayOmbric::IsToolMarkerShown(const engine::Button* button) {
    if (!button || button->transform().childCount() == 0) return false;
    const engine::Transform* a = button->transform().GetChild(0)->Find("active");
    // Asks for the marker's own switch, so the answer does not depend on whether the button or a
    // parent is hidden.
    return a && a->gameObject().activeSelf();
}

void UIGameplayOmbric::InActiveButton() {
    // Item markers are not touched; handlers that replace an item choice clear those themselves.
    for (engine::Button* b : {bt_eraser, bt_clear, bt_stop, bt_save, bt_choose, bt_load})
        SetToolMarker(b, false);
}

void UIGameplayOmbric::ShowToolButtons(bool isShown) {
    for (engine::Button* b : {bt_eraser, bt_stop, bt_clear, bt_save, bt_choose, bt_load})
        if (b) b->gameObject().SetActive(isShown);
}

void UIGameplayOmbric::SyncStopIcon() {
    // The icon follows the clock, so it also tells the truth after a dialog restarted time; while a
    // dialog pauses the game it keeps what the player chose.
    const GameMgr* game = GameMgr::instance;
    // Returns without updating the flag, so a change made during the pause is noticed in the first
    // frame after it.
    if (game && game->generalVariables && game->generalVariables->isPauseGame) return;
    const bool isStopped = engine::Time::timeScale() == 0;
    // Runs every frame, so picture and caption are left alone unless the state has changed.
    if (isStopped == isStopIconStopped_) return;
    isStopIconStopped_ = isStopped;
    // The caption names what a click will do: a stopped clock shows picture 1 and "Play", a
    // running one picture 0 and "Stop".
    if (stopIcon_) stopIcon_->sprite = StopPicture(isStopped ? 1 : 0);
    if (stopCaption_) stopCaption_->SetText(isStopped ? "Play" : "Stop");
}

void UIGameplayOmbric::OnClickEraser() {
    InActiveButton();
    if (OmbricDustMgr* dust = Dust()) dust->SelectEraser();
    for (const ItemButton& b : itemButtons) b.info->SetActiveMarker(false);
    // Comes after InActiveButton, which would have cleared it again.
    SetToolMarker(bt_eraser, true);
    ShowToast("Eraser");
}

void UIGameplayOmbric::OnClickStop() {
    InActiveButton();
    ShowToast("Stop");
    // Only the clock stops: no pause event, so painting goes on while the world stands still.
    engine::Time::SetTimeScale(engine::Time::timeScale() == 0 ? 1.0f : 0.0f);
    // Updates the icon within the click instead of waiting for the next OnUpdate.
    SyncStopIcon();
}

void UIGameplayOmbric::OnClickClear() {
    InActiveButton();
    PopupMgr* popups = Popups();
    // Opening the popup removes nothing; the world is cleared in OnConfirmClear, when the player
    // agrees.
    PopupConfirmClear* popup = popups ? popups->ShowPopup<PopupConfirmClear>(PopupName::PopupConfirmClear,
                                                                             CanvasType::CanvasPopupGeneral)
                                      : nullptr;
    AdsMgr::Request(AdsNetwork::Admob, AdsType::CollapBanner);
    // The callback captures nothing and calls a static method, so it does not depend on this
    // screen.
    if (popup) popup->SetCallbackButtonConfirm([] { OnConfirmClear(); });
}

void UIGameplayOmbric::OnConfirmClear() {
    if (GameMgr* game = GameMgr::instance) game->SetCountGame(game->CountGame() + 1);
    AdsMgr::Show(AdsNetwork::Applovin, AdsType::Interstitial);
    if (OmbricDustMgr* dust = Dust()) dust->ClearAll();
}

void UIGameplayOmbric::OnClickSave() {
    InActiveButton();
    SetToolMarker(bt_save, true);
    ShowToast("Save Current Map");
    // While a map is being created, saving goes to that controller, and the pause and the save
    // dialog are skipped.
    if (CreateMapController* maps = CreateMapController::instance; maps && maps->isCreateMap) {
        maps->OnClickSaveDefaultMapBtn();
        return;
    }
    // The pause is raised before the dialog opens, in the same order as for choosing, loading and
    // pausing.
    RaisePause();
    ShowDialog(PopupName::PopupSaveLoad);
}

void UIGameplayOmbric::OnClickChooseMap() {
    InActiveButton();
    RaisePause();
    ShowDialog(PopupName::PopupChooseDefaultMap);
    // Set after InActiveButton has cleared the tools, so this is the one tool left marked.
    SetToolMarker(bt_choose, true);
    ShowToast("Choose Map");
}

void UIGameplayOmbric::OnClickLoad() {
    InActiveButton();
    RaisePause();
    ShowDialog(PopupName::PopupLoad);
    SetToolMarker(bt_load, true);
    ShowToast("Load Map");
}

// Also called by SceneMgr for the back key, so it must not rely on a real click on bt_pause.
void UIGameplayOmbric::OnClickPause() {
    InActiveButton();
    RaisePause();
    if (PopupMgr* popups = Popups())
        popups->ShowPopup(PopupName::PopupPause, CanvasType::CanvasPopupGameplay);
    AdsMgr::Request(AdsNetwork::Admob, AdsType::CollapBanner);
}

// Makes the class known to templates by name and lets them set spacing_item, which
// GetAllComponents turns into the column width.
REGISTER_COMPONENT(UIGameplayOmbric) {
    engine::ComponentRegistry::Get().Add<UIGameplayOmbric>("UIGameplayOmbric").Field("spacing_item", &UIGameplayOmbric::spacing_item);
}
