#pragma once
// Switches between the two states of the main scene: home (home canvases and the home screen) and
// gameplay (gameplay canvases, the toolbar and the world). Each state runs its own watcher of the
// keys. The back key closes the topmost dialog or popup first, as its own close or cancel button
// would; with nothing open it quits from home, and in gameplay it opens the pause popup on a desktop
// (Escape) but is ignored on a phone. In gameplay with nothing open the space bar presses stop.
#include "engine/Routine.h"

class GameMgr;
class UIGameplayOmbric;

class SceneMgr {
public:
    static constexpr float WATCH_DELAY = 0.2f;   // game seconds before a watcher reads the keys
    static constexpr float UPDATE_DELAY = 2.0f;  // game seconds before the update prompt
    // Whether this build runs on a phone, whose back button keeps out of gameplay.
    static const bool IS_PHONE;

    explicit SceneMgr(GameMgr& owner);
    SceneMgr(const SceneMgr&) = delete;
    SceneMgr& operator=(const SceneMgr&) = delete;

    GameMgr& gameMgr;
    // The back key in gameplay with nothing open opens the pause popup (desktops).
    bool isBackPausing = !IS_PHONE;

    void LoadSceneHome();
    void LoadGameplayOmbric();
    // Whether the configuration asks this build to offer an update.
    bool IsUpdateWanted() const;

    // The key watchers' reactions.
    void OnBackKey(bool isHome);
    void OnSpaceKey();
    // Closes the topmost shown dialog or popup through its own close or cancel button; false when
    // none is shown.
    bool CloseTopDialog();
    bool IsDialogShown() const;

private:
    void StopWatchers();
    UIGameplayOmbric* Toolbar() const;
    engine::RoutineId homeWatcher_{};
    engine::RoutineId gameplayWatcher_{};
};
