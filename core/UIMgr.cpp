/*
 * Keeps its owner by reference; the popup pointers start out null.
 */
#include "core/UIMgr.h"

UIMgr::UIMgr(GameMgr& owner) : gameMgr(owner) {}
