/*
 * Fills one entry of a built-in map list from its map number and turns a press into a choice.
 * SetUp stores the number in index, and the press handler added in OnCreate reads it at press
 * time, so one handler serves however often SetUp runs. Parts that are not found stay null and are
 * skipped.
 */
#include "maps/MapPreview.h"

#include <string>

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

MapPreview::MapPreview() {
    // No per-frame work: the entry changes only through SetUp, ShowCurrent and presses.
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

void MapPreview::OnCreate() {
    if (engine::Transform* t = transform().FindRecursive("img_preview"))
        imgPreview = t->gameObject().GetComponent<engine::Image>();
    if (engine::Transform* t = transform().FindRecursive("txt_name"))
        txtName = t->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* t = transform().FindRecursive("current")) current = &t->gameObject();
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([this] {
            // A press on its own does not move the marker; whoever handles the choice calls
            // ShowCurrent.
            if (onChosen)
                onChosen(index);
            else if (GameMgr::instance && GameMgr::instance->generalVariables)
                GameMgr::instance->generalVariables->currentDefaultMap = index;
        });
}

const engine::Sprite* MapPreview::GetPictureAndShowIt(int32_t map) {
    // Pictures count from zero while fallback names count from one: map 3 loads "Map 3" and,
    // without a name, reads "Map 4".
    return engine::Resources::LoadSprite("MapData/Images/Map " + std::to_string(map));
}

std::string MapPreview::Name(int32_t map) {
    const std::string_view name = GeneralVariables::GetDefaultMapName(map);
    return name.empty() ? "Map " + std::to_string(map + 1) : std::string(name);
}

void MapPreview::ShowCurrent(bool on) {
    if (current) current->SetActive(on);
}

void MapPreview::SetUp(int32_t map) {
    index = map;
    if (imgPreview) imgPreview->sprite = GetPictureAndShowIt(map);
    if (txtName) txtName->SetText(Name(map));
    const GameMgr* game = GameMgr::instance;
    ShowCurrent(game && game->generalVariables && game->generalVariables->currentDefaultMap == map);
}

REGISTER_COMPONENT(MapPreview) {
    engine::ComponentRegistry::Get().Add<MapPreview>("MapPreview");
}
