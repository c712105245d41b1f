/*
 * Keeps its owner by reference, so the GameMgr must outlive it.
 */
#include "core/RemoteConfigMgr.h"

RemoteConfigMgr::RemoteConfigMgr(GameMgr& owner) : gameMgr(owner) {}
