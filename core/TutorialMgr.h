#pragma once
// First-run hint state. Filled in with the home screen.
class GameMgr;

class TutorialMgr {
public:
    explicit TutorialMgr(GameMgr& owner);
    TutorialMgr(const TutorialMgr&) = delete;
    TutorialMgr& operator=(const TutorialMgr&) = delete;

    GameMgr& gameMgr;
};
