#pragma once
// Remote configuration records, one per platform, with built-in defaults. The game reads the Android
// record on every platform.
#include "services/ModelConfigGameServer.h"

class GameMgr;

class RemoteConfigMgr {
public:
    explicit RemoteConfigMgr(GameMgr& owner);
    RemoteConfigMgr(const RemoteConfigMgr&) = delete;
    RemoteConfigMgr& operator=(const RemoteConfigMgr&) = delete;

    GameMgr& gameMgr;
    ModelConfigGameServer Android_config;
    ModelConfigGameServer Ios_config;
    bool isDefaultConfigLoaded = false;

    // Builds both records from the built-in defaults.
    void LoadDefaultConfig();
    ModelConfigGameServer& GetConfigPlatform() { return Android_config; }
    const ModelConfigGameServer& GetConfigPlatform() const { return Android_config; }
};
