/*
 * Keeps its owner by reference, so the GameMgr must outlive it.
 */
#include "core/XmlMgr.h"

XmlMgr::XmlMgr(GameMgr& owner) : gameMgr(owner) {}
