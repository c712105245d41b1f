#pragma once
// Remote configuration records (Android and iOS). Filled in with the advertising policy; for now
// it only marks that its built-in defaults were loaded.
class GameMgr;

class RemoteConfigMgr {
public:
    explicit RemoteConfigMgr(GameMgr& owner);
    RemoteConfigMgr(const RemoteConfigMgr&) = delete;
    RemoteConfigMgr& operator=(const RemoteConfigMgr&) = delete;

    GameMgr& gameMgr;
    bool isDefaultConfigLoaded = false;
    void LoadDefaultConfig() { isDefaultConfigLoaded = true; }
};
