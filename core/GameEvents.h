#pragma once
// The event hub, owned by the root manager.
#include "core/MulticastEvent.h"

class GameMgr;

class GameEvents {
public:
    // Subscribes the default handlers: pausing stops game time, resuming restarts it.
    explicit GameEvents(GameMgr& owner);
    GameEvents(const GameEvents&) = delete;
    GameEvents& operator=(const GameEvents&) = delete;

    GameMgr& gameMgr;
    MulticastEvent onPauseGame;          // isPauseGame true, time scale 0
    MulticastEvent onResumeGame;         // isPauseGame false, time scale 1
    MulticastEvent onDespawnAllElement;  // every live placed item returns itself to the pool
};
