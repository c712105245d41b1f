#pragma once
// Creates the game's root objects in the current scene, and composes the layers: the root manager
// in the core makes the sub-managers that live above it through the makers given here.
class GameBootstrap {
public:
    // Gives the root manager its makers from the upper layers. Safe to call more than once.
    static void Compose();
    // Composes, then makes the "GameMgr" object (its manager creates what it owns and starts the
    // start-up sequence) and the advertising manager. Does nothing (with a warning) while a GameMgr
    // already runs.
    static void Start();
};
