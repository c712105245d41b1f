/*
 * Connects the core's root manager to classes from higher layers and creates the game's root
 * objects. Compose only fills the static table of makers and hooks; the manager calls them later.
 * Start must compose and define the layers first, because adding the GameMgr component already
 * runs the start-up that uses them.
 */
#include "app/GameBootstrap.h"

#include "core/GameMgr.h"
#include "core/LayermaskMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "maps/MapStore.h"
#include "services/AdsMgr.h"
#include "services/RemoteConfigMgr.h"
#include "ui/SceneMgr.h"

namespace {

// The deleter is built here, where T is a complete type, so code that destroys the owner needs no
// definition of T.
template <class T>
UpperOwned<T> Make(GameMgr& game) {
    return UpperOwned<T>(new T(game), [](T* p) { delete p; });
}

}  // namespace

void GameBootstrap::Compose() {
    GameMgr::Modules& m = GameMgr::modules;
    m.makeSceneMgr = &Make<SceneMgr>;
    m.makeRemoteConfigMgr = &Make<RemoteConfigMgr>;
    m.loadDefaultConfig = [](GameMgr& game) {
        if (game.remoteConfigMgr) game.remoteConfigMgr->LoadDefaultConfig();
    };
    m.showHome = [](GameMgr& game) {
        if (game.sceneMgr) game.sceneMgr->LoadSceneHome();
    };
    MapStore::Publish();
}

void GameBootstrap::Start() {
    if (GameMgr::instance) {
        engine::Log::Warning("GameBootstrap: the game is already started");
        return;
    }
    Compose();
    LayermaskMgr::DefineLayers();
    engine::GameObject* root = engine::GameObject::Create("GameMgr");
    root->AddComponent<GameMgr>();  // start-up runs in its creation handler
    engine::GameObject::Create("AdsMgr")->AddComponent<AdsMgr>();
}
