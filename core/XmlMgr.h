#pragma once
// Generic XML serialiser facade. Map storage does not use it; kept for the order of start-up.
class GameMgr;

class XmlMgr {
public:
    explicit XmlMgr(GameMgr& owner);
    XmlMgr(const XmlMgr&) = delete;
    XmlMgr& operator=(const XmlMgr&) = delete;

    GameMgr& gameMgr;
};
