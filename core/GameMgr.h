#pragma once
// The root of the running game: one instance, created with the main scene and alive until quit.
// It owns the plain sub-managers, holds the scene-placed ones that attach to it, runs the start-up
// sequence and offers the delayed actions the rest of the game uses.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Camera;
}
class AdsMgr;
class AudioMgr;
class GameDataMgr;
class GameEvents;
class GeneralVariables;
class NotificationMgr;
class PopupMgr;
class PrefabsMgr;
class PrefsMgr;
class RemoteConfigMgr;
class SceneMgr;
class ServerMgr;
class SpriteMgr;
class TutorialMgr;
class UIBoundary;
class UIMgr;
class XmlMgr;
class ZoomController;

// A sub-manager whose class lives above the core: only its maker knows the full type, so the
// deleter travels with the pointer.
template <class T>
using UpperOwned = std::unique_ptr<T, void (*)(T*)>;

class GameMgr : public engine::Component {
public:
    static GameMgr* instance;

    // What start-up needs from the layers above the core, supplied once by the program before the
    // first GameMgr starts. Each maker runs at its place in the start-up order; a missing one
    // leaves its manager empty.
    struct Modules {
        UpperOwned<SceneMgr> (*makeSceneMgr)(GameMgr&) = nullptr;
        UpperOwned<RemoteConfigMgr> (*makeRemoteConfigMgr)(GameMgr&) = nullptr;
        // The built-in configuration until a remote one arrives.
        void (*loadDefaultConfig)(GameMgr&) = nullptr;
        // The end of start-up: the home screen.
        void (*showHome)(GameMgr&) = nullptr;
    };
    static Modules modules;

    // Fields in the order of the game's data model. Attached references are set by the scene-placed
    // managers themselves; owned ones are made during start-up, in the order of Startup().
    UIBoundary* uIBoundary = nullptr;
    std::unique_ptr<GeneralVariables> generalVariables;
    AdsMgr* adsMgr = nullptr;
    std::unique_ptr<AudioMgr> audioMgr;
    std::unique_ptr<PopupMgr> popupMgr;
    std::unique_ptr<PrefsMgr> prefsMgr;
    UpperOwned<SceneMgr> sceneMgr{nullptr, nullptr};
    std::unique_ptr<GameEvents> gameEvents;
    std::unique_ptr<XmlMgr> xmlMgr;
    std::unique_ptr<TutorialMgr> tutorialMgr;
    std::unique_ptr<GameDataMgr> gameDataMgr;
    std::unique_ptr<UIMgr> uiMgr;
    std::unique_ptr<PrefabsMgr> prefabsMgr;
    NotificationMgr* notificationMgr = nullptr;
    std::unique_ptr<ServerMgr> serverMgr;
    UpperOwned<RemoteConfigMgr> remoteConfigMgr{nullptr, nullptr};
    SpriteMgr* spriteMgr = nullptr;        // on the shared-pictures object, a child of this one
    engine::Camera* mainCamera = nullptr;  // the world camera; the scene's main camera when not set
    ZoomController* zoomController = nullptr;
    std::vector<std::string> eventString;  // usage events sent since the last clear
    bool allowShowAds = true;

    static constexpr float TIME_LOADING = 1.0f;  // game seconds between start-up and the home screen
    static constexpr int TARGET_FRAME_RATE = 90;

    GameMgr();
    ~GameMgr() override;

    // Games played. Assigning a non-zero value stores it, writes "CountGame" and sends
    // "Play_Count_<n>"; assigning 0 reloads the stored count instead (it never erases it).
    int32_t CountGame() const { return countGame; }
    void SetCountGame(int32_t value);

    // Start-up gate: 1 while starting, 0 when done. Setting 0 completes start-up (once).
    int32_t ReportLoadAsyncDone() const { return _totalLoadAsync; }
    void SetReportLoadAsyncDone(int32_t value);
    bool isStartupDone() const { return isStartupDone_; }

    // Runs `callback` (if set) after `timedelay` seconds of real time: pause and time scale do not
    // matter. Not cancellable.
    void DelayAction(float timedelay, std::function<void()> callback);
    // The routine behind DelayAction; start it and await it with engine::WaitRoutine.
    engine::Routine taskDelayAction(float timedelay, std::function<void()> callback);
    // Runs `callback` after `timedelay` seconds of game time (stands still while the time scale is 0).
    engine::RoutineId DelayActionGameTime(float timedelay, std::function<void()> callback);
    void CancelDelayActionGameTime(engine::RoutineId handle);

    // The start-up steps in the order they ran, for diagnostics and tests.
    std::span<const char* const> startupTrace() const { return startupTrace_; }

    void OnCreate() override;

private:
    void Startup();
    void CompleteStartup();
    void WarmPools();
    void CreateSpriteMgr();
    engine::Routine ieDelayAction(float timedelay, std::function<void()> callback);
    engine::Routine ieLoading();
    void Trace(const char* step) { startupTrace_.push_back(step); }

    int32_t _totalLoadAsync = 0;
    int32_t countGame = 0;
    bool isStartupDone_ = false;
    std::vector<const char*> startupTrace_;
};
