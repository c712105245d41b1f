/*
 * Fills the list of built-in maps and keeps the stored choice, the previews' markers and the
 * scroll position in step. SetUp makes or hides previews to match the stored total and leaves the
 * scrolling to the next OnUpdate. Pressing a preview and settling the list on an item both end in
 * Choose, while isSettingUp_ mutes the list's reports during changes made by the code itself.
 */
#include "maps/SelectMapManager.h"

#include <algorithm>
#include <string>

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "core/PrefsMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "maps/MapPreview.h"

namespace {
// More built-in maps than this is a damaged store, not a collection.
constexpr int32_t MAX_MAPS = 64;
}  // namespace

SelectMapManager::SelectMapManager() {
    wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

void SelectMapManager::OnCreate() {
    list_ = GetComponentInParent<engine::ScrollList>();
    if (list_)
        list_->onItemChanged.AddListener([this](int item) {
            // Hidden previews stay in the vector, so the limit is shownCount_ and not its size.
            if (isSettingUp_ || item < 0 || item >= shownCount_) return;
            Choose(previews[static_cast<size_t>(item)]->index);
        });
    Collect();
}

// Rebuilds the vector from the direct children. Each callback is assigned, not added, so
// collecting again does not make one press choose twice.
void SelectMapManager::Collect() {
    previews.clear();
    for (engine::Transform* child : transform().children())
        if (auto* p = child->gameObject().GetComponent<MapPreview>()) {
            p->onChosen = [this](int32_t map) { Choose(map); };
            previews.push_back(p);
        }
}

void SelectMapManager::SetUp() {
    GameMgr* game = GameMgr::instance;
    // A stored total of 0 becomes 1, and 500 becomes 64.
    const int32_t total = game && game->prefsMgr ? std::clamp(game->prefsMgr->GetTotalMap(), 1, MAX_MAPS)
                                                 : PrefsMgr::DEFAULT_TOTAL_MAP;
    isSettingUp_ = true;
    // The loop advances because Collect finds each new copy, so the template must carry a
    // MapPreview on its root object.
    while (static_cast<int32_t>(previews.size()) < total) {
        if (!previewTemplate) {
            engine::Log::Warning("SelectMapManager: " + std::to_string(total) + " maps but only " +
                                 std::to_string(previews.size()) + " previews and no preview template");
            break;
        }
        engine::GameObject* made = previewTemplate->Instantiate({}, {}, &transform());
        if (!made) break;
        made->SetName("map" + std::to_string(previews.size()));
        // A copy takes the size of the list's own previews (each list has its own).
        auto* rect = made->GetComponent<engine::UIRect>();
        auto* first = previews.empty() ? nullptr : previews.front()->GetComponent<engine::UIRect>();
        if (rect && first) rect->SetSizeDelta(first->sizeDelta());
        Collect();
    }
    shownCount_ = 0;
    for (size_t i = 0; i < previews.size(); ++i) {
        // With a total of 3 and five previews, 0 to 2 are shown and 3 and 4 are hidden, ready for
        // a larger total later.
        const bool isShown = static_cast<int32_t>(i) < total;
        previews[i]->gameObject().SetActive(isShown);
        if (!isShown) continue;
        previews[i]->SetUp(static_cast<int32_t>(i));
        ++shownCount_;
    }
    engine::UISystem::MarkLayoutDirty();
    isSnapPending_ = true;
    isSettingUp_ = false;
}

void SelectMapManager::OnUpdate() {
    if (!isSnapPending_) return;
    isSnapPending_ = false;
    const GameMgr* game = GameMgr::instance;
    if (!list_ || !game || !game->generalVariables || shownCount_ == 0) return;
    // An item change reported during this snap must not be taken for a choice by the player.
    isSettingUp_ = true;
    list_->SnapTo(std::clamp(game->generalVariables->currentDefaultMap, 0, shownCount_ - 1), false);
    isSettingUp_ = false;
}

void SelectMapManager::Choose(int32_t map) {
    GameMgr* game = GameMgr::instance;
    if (game && game->generalVariables) game->generalVariables->currentDefaultMap = map;
    for (MapPreview* p : previews) p->ShowCurrent(p->index == map);
    // The list reports the item once it settles there; by then the choice is already made.
    if (list_ && map >= 0 && map < shownCount_ && list_->currentIndex() != map) list_->SnapTo(map);
}

REGISTER_COMPONENT(SelectMapManager) {
    engine::ComponentRegistry::Get().Add<SelectMapManager>("SelectMapManager").Field("previewTemplate", &SelectMapManager::previewTemplate);
}
