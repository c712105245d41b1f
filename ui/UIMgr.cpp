/*
 * Builds the UI manager around the game manager that owns it.
 */
#include "ui/UIMgr.h"

UIMgr::UIMgr(GameMgr& owner) : gameMgr(owner) {}
