#include "core/TutorialMgr.h"

TutorialMgr::TutorialMgr(GameMgr& owner) : gameMgr(owner) {}
