#pragma once
// Loads the audio mixer "MainMixed" when created; nothing in the game plays sound through it.
class GameMgr;

class AudioMgr {
public:
    explicit AudioMgr(GameMgr& owner);
    AudioMgr(const AudioMgr&) = delete;
    AudioMgr& operator=(const AudioMgr&) = delete;

    GameMgr& gameMgr;
    bool isMixerLoaded = false;
};
