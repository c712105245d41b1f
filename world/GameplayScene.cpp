/*
 * Builds the gameplay objects from their template and switches the running game into a map. Both
 * entry calls go through Enter, which does nothing until a world manager has registered itself. It
 * empties the old world, stores the map choice in GeneralVariables and then starts play, which
 * reads that choice back.
 */
#include "world/GameplayScene.h"

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "world/OmbricDustMgr.h"
#include "world/ZoomController.h"

engine::GameObject* GameplayScene::Build() {
    GameMgr* game = GameMgr::instance;
    if (!game) {
        engine::Log::Error("GameplayScene: no GameMgr; start the game first");
        return nullptr;
    }
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(TEMPLATE_PATH);
    if (!prefab) {
        engine::Log::Error(std::string("GameplayScene: no template '") + TEMPLATE_PATH + "'");
        return nullptr;
    }
    engine::GameObject* root = prefab->Instantiate({}, {});
    if (!root) return nullptr;
    if (game->zoomController) game->mainCamera = game->zoomController->GetComponent<engine::Camera>();
    // Used only if mainCamera is still null, that is, when the zoom controller gave no camera and
    // none was set before.
    if (!game->mainCamera) game->mainCamera = engine::Camera::main();
    return root;
}

namespace {
void Enter(bool isDefaultMap, int map) {
    GameMgr* game = GameMgr::instance;
    OmbricDustMgr* dust = OmbricDustMgr::instance;
    if (!game || !game->generalVariables || !dust) return;
    GeneralVariables& gv = *game->generalVariables;
    dust->BackToHome();
    // EnterGamelay picks the map from these fields, so they must be set before it runs. The number
    // of the other kind of map keeps its old value.
    gv.isPlayingDefaultMap = isDefaultMap;
    if (isDefaultMap)
        gv.currentDefaultMap = map;
    else
        gv.currentUserMap = map;
    gv.isInSceneHome = false;
    if (game->zoomController) game->zoomController->ResetCamera();
    dust->EnterGamelay();
}
}  // namespace

void GameplayScene::EnterDefaultMap(int map) {
    Enter(true, map);
}

void GameplayScene::EnterUserMap(int slot) {
    Enter(false, slot);
}
