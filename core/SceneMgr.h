#pragma once
// Switches between the home and gameplay screens. Filled in with the screen flow.
class GameMgr;

class SceneMgr {
public:
    explicit SceneMgr(GameMgr& owner);
    SceneMgr(const SceneMgr&) = delete;
    SceneMgr& operator=(const SceneMgr&) = delete;

    GameMgr& gameMgr;
};
