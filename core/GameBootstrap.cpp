/*
 * Defines the layers, then creates the GameMgr and AdsMgr root objects, unless a GameMgr instance
 * already exists.
 */
#include "core/GameBootstrap.h"

#include "core/GameMgr.h"
#include "core/LayermaskMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/AdsMgr.h"

void GameBootstrap::Start() {
    if (GameMgr::instance) {
        engine::Log::Warning("GameBootstrap: the game is already started");
        return;
    }
    // Layers come first because adding GameMgr below starts the game at once.
    LayermaskMgr::DefineLayers();
    engine::GameObject* root = engine::GameObject::Create("GameMgr");
    root->AddComponent<GameMgr>();  // start-up runs in its creation handler
    engine::GameObject::Create("AdsMgr")->AddComponent<AdsMgr>();
}
