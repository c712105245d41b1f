#pragma once
// Remote requests. Filled in with the remote configuration.
class GameMgr;

class ServerMgr {
public:
    explicit ServerMgr(GameMgr& owner);
    ServerMgr(const ServerMgr&) = delete;
    ServerMgr& operator=(const ServerMgr&) = delete;

    GameMgr& gameMgr;
};
