#pragma once
// Creates the game's root objects in the current scene.
class GameBootstrap {
public:
    // Makes the "GameMgr" object; its manager creates what it owns and starts the start-up sequence.
    // Does nothing (with a warning) while a GameMgr already runs.
    static void Start();
};
