/*
 * Binds the object to its owner, which must outlive it.
 */
#include "core/GameDataMgr.h"

GameDataMgr::GameDataMgr(GameMgr& owner) : gameMgr(owner) {}
