/*
 * Works out the first-start flag from two stored keys; without a settings store, or with either
 * key present, it is false.
 */
#include "core/TutorialMgr.h"

#include "core/GameMgr.h"
#include "core/PrefsMgr.h"

TutorialMgr::TutorialMgr(GameMgr& owner) : gameMgr(owner) {}

void TutorialMgr::Load() {
    const PrefsMgr* prefs = gameMgr.prefsMgr.get();
    isFirstStartWithoutTutorial = prefs && !prefs->HasFirstPlay() && !prefs->HasTutorial();
}
