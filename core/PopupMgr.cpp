/*
 * Puts screens, dialogs and short text messages on named canvases of the current scene and takes
 * them down again. A screen request goes from the enum value through the path table to a template
 * kept in its entry, then to the UI system, whose returned instance the entry remembers; later
 * requests use that instance to choose between raising and creating. Text messages follow their
 * own path: each call adds a record to texts_, and a delayed action removes it. Canvases are
 * looked up in the constructor, and a canvas that was not found is tolerated wherever it is used.
 */
#include "core/PopupMgr.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameMgr.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace {

// Indexed by the PopupName value, so a row's position is its meaning and the gaps at 14 and 16
// must stay. A null row makes ShowPopup warn and return nullptr.
constexpr const char* PATHS[PopupMgr::POPUP_COUNT] = {
    "UI/UIHome",                 // 0
    "UI/UIGamePlayClassic",      // 1
    "UI/PopupSetting",           // 2
    "UI/PopupLoad",              // 3
    "UI/PopupSaveLoad",          // 4
    "UI/PopupConfirmSave",       // 5
    "UI/PopupConfirmClear",      // 6
    "UI/PopupToastElement",      // 7
    "UI/PopupUpdateApp",         // 8
    "UI/PopupRate",              // 9
    "UI/UIGamePlayBattle",       // 10
    "UI/PopupPause",             // 11
    "UI/PopupSettingSound",      // 12
    "UI/PopupChangeWeapon",      // 13
    nullptr,                     // 14
    "UI/UIGamePlayOmbric",       // 15
    nullptr,                     // 16: never shown
    "UI/UIGamePlayZombie",       // 17
    "UI/PopupChooseDefaultMap",  // 18
};

constexpr float TEXT_STACK_STEP = 170;  // canvas units between stacked text messages

// nullptr both when the object is absent and when it has no Canvas component.
engine::Canvas* FindCanvas(const char* name) {
    engine::GameObject* obj = engine::Scene::Current().FindByName(name);
    return obj ? obj->GetComponent<engine::Canvas>() : nullptr;
}

}  // namespace

// The overlay is switched on here to agree with isLoadingShown, which starts out true.
PopupMgr::PopupMgr(GameMgr& owner) : gameMgr(owner) {
    texts_.reserve(8);
    FindCanvases();
    if (ObjectLoading) ObjectLoading->SetActive(true);
    if (trCanvasLoading) trCanvasLoading->Show();
}

PopupMgr::~PopupMgr() = default;

void PopupMgr::FindCanvases() {
    // This one canvas stands for the whole set: if it exists, the template is not instantiated,
    // even if another canvas is absent.
    if (!FindCanvas("CanvasPopupGeneral")) {
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(CANVASES_TEMPLATE))
            prefab->Instantiate({}, {});
        else
            engine::Log::Warning(std::string("PopupMgr: no canvases and no template '") + CANVASES_TEMPLATE + "'");
    }
    // The lookups must follow the instantiation, or they would miss the canvases it has just
    // created.
    trCanvasHome = FindCanvas("CanvasHome");
    trCanvasPopupHome = FindCanvas("CanvasPopupHome");
    trCanvasGameplay = FindCanvas("CanvasGameplay");
    trCanvasPopupGameplay = FindCanvas("CanvasPopupGameplay");
    trCanvasPopupGeneral = FindCanvas("CanvasPopupGeneral");
    trCanvasLoading = FindCanvas("CanvasLoading");
    ObjectLoading = engine::Scene::Current().FindByName("firstLoading");
}

// The flag is cleared even when the scene has neither overlay object.
void PopupMgr::HideLoading() {
    isLoadingShown = false;
    if (ObjectLoading) ObjectLoading->SetActive(false);
    if (trCanvasLoading) trCanvasLoading->Hide();
}

// Both an out-of-range value, such as -1 or 19, and a null row, such as 16, give nullptr.
const char* PopupMgr::ResourcePath(PopupName popupname) {
    const int i = static_cast<int>(popupname);
    return i >= 0 && i < POPUP_COUNT ? PATHS[i] : nullptr;
}

engine::Canvas* PopupMgr::GetCanvas(CanvasType canvasType) const {
    switch (canvasType) {
        case CanvasType::CanvasMainHome: return trCanvasHome;
        case CanvasType::CanvasPopupHome: return trCanvasPopupHome;
        case CanvasType::CanvasGameplay: return trCanvasGameplay;
        case CanvasType::CanvasPopupGameplay: return trCanvasPopupGameplay;
        case CanvasType::CanvasPopupGeneral: return trCanvasPopupGeneral;
    }
    // Reached only by a value cast from outside the enum; callers treat it like a canvas that was
    // not found.
    return nullptr;
}

// Path, canvas and template are checked in that order before anything is shown, so a failed call
// leaves e.shown as it was.
engine::GameObject* PopupMgr::ShowPopup(PopupName popupname, CanvasType canvasType) {
    const int i = static_cast<int>(popupname);
    const char* path = ResourcePath(popupname);
    if (!path) {
        engine::Log::Warning("PopupMgr: no screen " + std::to_string(i));
        return nullptr;
    }
    // A non-null path proves that i is within 0 to 18, so no further range check is needed.
    Entry& e = entries_[i];
    engine::Canvas* canvas = GetCanvas(canvasType);
    if (!canvas) {
        engine::Log::Warning(std::string("PopupMgr: no canvas for ") + path);
        return nullptr;
    }
    // A failed load leaves the pointer null, so the next request tries again.
    if (!e.prefab) e.prefab = engine::Resources::LoadPrefab(path);
    if (!e.prefab) {
        engine::Log::Warning(std::string("PopupMgr: no template '") + path + "'");
        return nullptr;
    }
    if (engine::GameObject* shown = GetShown(popupname)) {
        // Already up: bring it to the top of its canvas again.
        shown->transform().SetParent(nullptr, false);
        // The parent is the canvas asked for now, so a screen that is up on a different canvas
        // moves to this one.
        shown->transform().SetParent(&canvas->transform(), false);
        engine::UISystem::MarkLayoutDirty();
        return shown;
    }
    // Here the remembered instance is null or inactive; the new one replaces it in the entry.
    e.shown = engine::UISystem::ShowScreen(*e.prefab, *canvas);
    return e.shown;
}

engine::GameObject* PopupMgr::GetShown(PopupName popupname) const {
    const int i = static_cast<int>(popupname);
    if (i < 0 || i >= POPUP_COUNT) return nullptr;
    engine::GameObject* obj = entries_[i].shown;
    // The active state is read on each call, so a screen switched off without HidePopUp also
    // counts as not shown.
    return obj && obj->activeSelf() ? obj : nullptr;
}

void PopupMgr::HidePopUp(PopupName popupname) {
    const int i = static_cast<int>(popupname);
    if (i < 0 || i >= POPUP_COUNT) return;
    if (engine::GameObject* obj = GetShown(popupname)) engine::UISystem::HideScreen(obj);
    // Dropped even if nothing was hidden, so the next ShowPopup goes through ShowScreen; the
    // template stays in the entry.
    entries_[i].shown = nullptr;
}

void PopupMgr::ShowPopupText(std::string_view content, CanvasType canvasType) {
    engine::GameObject* popup = nullptr;
    engine::Canvas* canvas = GetCanvas(canvasType);
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(POPUP_TEXT_TEMPLATE);
    if (canvas && prefab) popup = engine::UISystem::ShowScreen(*prefab, *canvas);
    if (popup) {
        if (engine::Transform* txt = popup->transform().FindRecursive("txt_content"))
            if (auto* text = txt->gameObject().GetComponent<engine::Text>()) text->SetText(content);
        // Messages already up stay where they are; a new one goes below them, so all can be read.
        if (auto* rect = popup->GetComponent<engine::UIRect>()) {
            rect->Stretch();
            // The count is taken before this message is added: the first sits at 0, a second at
            // -170, and a third at -340 while both others are up.
            rect->SetAnchoredPosition({0, -TEXT_STACK_STEP * static_cast<float>(texts_.size())});
        }
    }
    // Recorded even when no popup could be made, with a null pointer. HideText does not read
    // hideAt; the delayed action below, given the same duration, does the removal.
    texts_.push_back(
        {std::string(content), engine::Time::realtimeSinceStartup() + GameConfig::TIME_HIDE_POPUP_TEXT, popup});
    gameMgr.DelayAction(GameConfig::TIME_HIDE_POPUP_TEXT, [this, popup] { HideText(popup); });
}

void PopupMgr::HideText(engine::GameObject* popup) {
    // Messages all stay the same time, so the first with this popup is the one whose time ran out.
    auto it = std::find_if(texts_.begin(), texts_.end(), [popup](const PopupText& t) { return t.popup == popup; });
    // The record is looked up before the popup is touched, so a popup with no record left is not
    // accessed.
    if (it == texts_.end()) return;
    if (popup && popup->activeSelf()) engine::UISystem::HideScreen(popup);
    texts_.erase(it);
}

void PopupMgr::ActiveCanvasHome() {
    if (trCanvasHome) trCanvasHome->Show();
    if (trCanvasPopupHome) trCanvasPopupHome->Show();
}

// Only the canvases are hidden; entries_ still remembers the screens on them.
void PopupMgr::DeactiveCanvasHome() {
    if (trCanvasHome) trCanvasHome->Hide();
    if (trCanvasPopupHome) trCanvasPopupHome->Hide();
}

// CanvasPopupGeneral is in neither the home nor the gameplay pair, so these switches leave it
// alone.
void PopupMgr::ActiveCanvasGameplay() {
    if (trCanvasGameplay) trCanvasGameplay->Show();
    if (trCanvasPopupGameplay) trCanvasPopupGameplay->Show();
}

void PopupMgr::DeactiveCanvasGameplay() {
    if (trCanvasGameplay) trCanvasGameplay->Hide();
    if (trCanvasPopupGameplay) trCanvasPopupGameplay->Hide();
}
