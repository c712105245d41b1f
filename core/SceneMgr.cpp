/*
 * Keeps its owner by reference, so the GameMgr must outlive it.
 */
#include "core/SceneMgr.h"

SceneMgr::SceneMgr(GameMgr& owner) : gameMgr(owner) {}
