#pragma once
// Switches between the two states of the main scene: home (home canvases and the home screen) and
// gameplay (gameplay canvases, the toolbar and the world). Each state runs its own watcher of the
// back key: on home it quits, in gameplay it is ignored.
#include "engine/Routine.h"

class GameMgr;

class SceneMgr {
public:
    static constexpr float WATCH_DELAY = 0.2f;   // game seconds before a watcher reads the back key
    static constexpr float UPDATE_DELAY = 2.0f;  // game seconds before the update prompt

    explicit SceneMgr(GameMgr& owner);
    SceneMgr(const SceneMgr&) = delete;
    SceneMgr& operator=(const SceneMgr&) = delete;

    GameMgr& gameMgr;

    void LoadSceneHome();
    void LoadGameplayOmbric();
    // Whether the configuration asks this build to offer an update.
    bool IsUpdateWanted() const;

private:
    void StopWatchers();
    engine::RoutineId homeWatcher_{};
    engine::RoutineId gameplayWatcher_{};
};
