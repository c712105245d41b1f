/*
 * Handlers subscribed at construction keep the pause flag and the time scale in step.
 */
#include "core/GameEvents.h"

#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "engine/Time.h"

GameEvents::GameEvents(GameMgr& owner) : gameMgr(owner) {
    onPauseGame.Subscribe([this] {
        // While generalVariables is empty, only the time scale changes.
        if (gameMgr.generalVariables) gameMgr.generalVariables->isPauseGame = true;
        engine::Time::SetTimeScale(0);
    });
    onResumeGame.Subscribe([this] {
        if (gameMgr.generalVariables) gameMgr.generalVariables->isPauseGame = false;
        engine::Time::SetTimeScale(1);
    });
}
