/*
 * Keeps its owner by reference, so the GameMgr must outlive it.
 */
#include "core/ServerMgr.h"

ServerMgr::ServerMgr(GameMgr& owner) : gameMgr(owner) {}
