#pragma once
// Data tables of other game modes; nothing in this game reads them.
class GameMgr;

class GameDataMgr {
public:
    explicit GameDataMgr(GameMgr& owner);
    GameDataMgr(const GameDataMgr&) = delete;
    GameDataMgr& operator=(const GameDataMgr&) = delete;

    GameMgr& gameMgr;
};
