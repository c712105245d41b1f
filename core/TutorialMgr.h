#pragma once
// First-run hint state: whether this start is a first start ("firstplay" absent) without a finished
// tutorial ("tutorial" absent). No screen starts a tutorial yet; the state is kept for one that will.
class GameMgr;

class TutorialMgr {
public:
    explicit TutorialMgr(GameMgr& owner);
    TutorialMgr(const TutorialMgr&) = delete;
    TutorialMgr& operator=(const TutorialMgr&) = delete;

    GameMgr& gameMgr;
    bool isFirstStartWithoutTutorial = false;

    // Reads the state from the settings store; start-up calls it before it writes "firstplay".
    void Load();
};
