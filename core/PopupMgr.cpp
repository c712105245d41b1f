#include "core/PopupMgr.h"

PopupMgr::PopupMgr(GameMgr& owner) : gameMgr(owner) {}
