#include "core/GameMgr.h"

#include "core/Analytics.h"
#include "core/AudioMgr.h"
#include "core/GameConfig.h"
#include "core/GameDataMgr.h"
#include "core/GameEvents.h"
#include "core/GeneralVariables.h"
#include "core/LayermaskMgr.h"
#include "core/PopupMgr.h"
#include "core/PrefabsMgr.h"
#include "core/PrefsMgr.h"
#include "core/ServerMgr.h"
#include "core/SpriteMgr.h"
#include "core/TutorialMgr.h"
#include "core/UIMgr.h"
#include "core/XmlMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/services/SettingsStore.h"

GameMgr* GameMgr::instance = nullptr;
GameMgr::Modules GameMgr::modules;

GameMgr::GameMgr() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
    startupTrace_.reserve(32);
}

GameMgr::~GameMgr() {
    // Cleared here rather than on destruction of the object: items deactivated in the same scene
    // teardown still unsubscribe from the event hub, which lives until now.
    if (instance == this) instance = nullptr;
}

void GameMgr::OnCreate() {
    if (instance && instance != this) {
        // A second root would fight the first over the store and the time scale.
        engine::Log::Warning("GameMgr: another GameMgr already runs; '" + gameObject().name() +
                             "' stays idle");
        return;
    }
    Startup();
}

void GameMgr::Startup() {
    // Unlocks last for one run only: every start begins with the full locked list.
    GameConfig::ResetLocks();
    LayermaskMgr::DefineLayers();

    // Zero reloads the stored count instead of storing one.
    SetCountGame(0);
    Trace("CountGame");
    // The main scene is never unloaded, so nothing more keeps the instance alive.
    instance = this;
    Trace("instance");
    // Owned here; each gets a back reference.
    generalVariables = std::make_unique<GeneralVariables>(*this);
    Trace("GeneralVariables");
    popupMgr = std::make_unique<PopupMgr>(*this);
    Trace("PopupMgr");
    audioMgr = std::make_unique<AudioMgr>(*this);
    Trace("AudioMgr");
    prefabsMgr = std::make_unique<PrefabsMgr>(*this);
    Trace("PrefabsMgr");
    prefsMgr = std::make_unique<PrefsMgr>(*this);
    Trace("PrefsMgr");
    if (modules.makeSceneMgr) sceneMgr = modules.makeSceneMgr(*this);
    Trace("SceneMgr");
    gameEvents = std::make_unique<GameEvents>(*this);
    Trace("GameEvents");
    xmlMgr = std::make_unique<XmlMgr>(*this);
    Trace("XmlMgr");
    tutorialMgr = std::make_unique<TutorialMgr>(*this);
    tutorialMgr->Load();
    Trace("TutorialMgr");
    gameDataMgr = std::make_unique<GameDataMgr>(*this);
    Trace("GameDataMgr");
    uiMgr = std::make_unique<UIMgr>(*this);
    Trace("UIMgr");
    serverMgr = std::make_unique<ServerMgr>(*this);
    Trace("ServerMgr");
    if (modules.makeRemoteConfigMgr) remoteConfigMgr = modules.makeRemoteConfigMgr(*this);
    Trace("RemoteConfigMgr");
    CreateSpriteMgr();
    Trace("SpriteMgr");
    // Built-in configuration until a remote one arrives.
    if (modules.loadDefaultConfig) modules.loadDefaultConfig(*this);
    Trace("LoadDefaultConfig");
    generalVariables->markTimeOpenGame = static_cast<float>(engine::Time::time());
    Trace("markTimeOpenGame");
    uiMgr->uiBoundary = uIBoundary;
    Trace("uiBoundary");
    // Full screen is the platform's choice of window; the desktop build opens its own size.
    engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    Trace("targetFrameRate");
    // One load outstanding: the loading routine below completes it.
    _totalLoadAsync = 1;
    Trace("totalLoadAsync");
    prefsMgr->IncrementSessionPlay();
    Trace("sessionplay");
    // The home screen comes after one second of game time.
    StartRoutine(ieLoading());
    Trace("loading");
}

void GameMgr::CreateSpriteMgr() {
    engine::GameObject* obj = nullptr;
    if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(SpriteMgr::TEMPLATE_PATH))
        obj = prefab->Instantiate({}, {}, &transform());
    spriteMgr = obj ? obj->GetComponentInChildren<SpriteMgr>(true) : nullptr;
    if (spriteMgr) return;
    // Without its template the game still runs: default tint, no pictures.
    engine::Log::Warning(std::string("GameMgr: no SpriteMgr from template '") + SpriteMgr::TEMPLATE_PATH +
                         "'; using defaults");
    if (!obj) {
        obj = engine::GameObject::Create("SpriteMgr");
        obj->transform().SetParent(&transform());
    }
    spriteMgr = obj->AddComponent<SpriteMgr>();
}

engine::Routine GameMgr::ieLoading() {
    co_await engine::WaitForSeconds(TIME_LOADING);
    SetReportLoadAsyncDone(0);
}

void GameMgr::SetReportLoadAsyncDone(int32_t value) {
    const bool wasLoading = _totalLoadAsync != 0;
    _totalLoadAsync = value;
    if (value == 0 && wasLoading && !isStartupDone_) CompleteStartup();
}

void GameMgr::CompleteStartup() {
    isStartupDone_ = true;
    engine::Camera* cam = mainCamera ? mainCamera : engine::Camera::main();
    if (cam && cam->pixelHeight() > 0) {
        generalVariables->screenHeight = 2 * cam->orthographicSize;
        generalVariables->screenWidth = generalVariables->screenHeight *
                                        static_cast<float>(cam->pixelWidth()) /
                                        static_cast<float>(cam->pixelHeight());
    } else {
        engine::Log::Warning("GameMgr: no world camera; the visible world size stays 0");
    }
    if (!prefsMgr->HasFirstPlay()) prefsMgr->SetFirstPlay();
    Trace("firstplay");
    WarmPools();
    if (modules.showHome) modules.showHome(*this);
    Trace("home");
    // The store replaced a damaged file when it opened; only the game can tell the player.
    if (const auto salvage = engine::SettingsStore::TakeSalvage())
        popupMgr->ShowPopupText(PrefsMgr::DamagedStoreText(salvage->recovered));
    popupMgr->HideLoading();
    Trace("hideLoading");
}

void GameMgr::WarmPools() {
    // What a fire makes by the hundred (a flame and then ash per burning tile, sparks up to their cap)
    // is built once here, so that burning never builds objects in play.
    struct Warm {
        DotElementType type;
        int32_t count;
    };
    const Warm warm[] = {{DotElementType::Fire, GameConfig::LIMIT_FLAME_ELEMENT},
                         {DotElementType::Ash, GameConfig::LIMIT_DOT_ELEMENT},
                         {DotElementType::Spark, GameConfig::LIMIT_SPARK_ELEMENT}};
    for (const Warm& w : warm)
        if (const engine::Prefab* prefab = prefabsMgr->GetDotElementPrefab(w.type))
            engine::ObjectPool::Warm(*prefab, static_cast<size_t>(w.count));
}

void GameMgr::SetCountGame(int32_t value) {
    if (value == 0) {
        countGame = engine::SettingsStore::Get().GetInt(PrefsMgr::KEY_COUNT_GAME, 0);
        return;
    }
    countGame = value;
    engine::SettingsStore::Get().SetInt(PrefsMgr::KEY_COUNT_GAME, value);
    Analytics::LogEvent("Play_Count_" + std::to_string(value));
}

void GameMgr::DelayAction(float timedelay, std::function<void()> callback) {
    StartRoutine(taskDelayAction(timedelay, std::move(callback)));
}

engine::Routine GameMgr::taskDelayAction(float timedelay, std::function<void()> callback) {
    co_await engine::WaitForSecondsRealtime(timedelay);
    if (callback) callback();
}

engine::RoutineId GameMgr::DelayActionGameTime(float timedelay, std::function<void()> callback) {
    return StartRoutine(ieDelayAction(timedelay, std::move(callback)));
}

void GameMgr::CancelDelayActionGameTime(engine::RoutineId handle) {
    StopRoutine(handle);
}

engine::Routine GameMgr::ieDelayAction(float timedelay, std::function<void()> callback) {
    co_await engine::WaitForSeconds(timedelay);
    if (callback) callback();
}

REGISTER_COMPONENT(GameMgr) {
    engine::ComponentRegistry::Get().Add<GameMgr>("GameMgr");
}
