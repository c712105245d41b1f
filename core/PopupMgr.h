#pragma once
// Screens and popups by name. Filled in with the screen flow; for now it only tracks the start-up overlay.
class GameMgr;

class PopupMgr {
public:
    explicit PopupMgr(GameMgr& owner);
    PopupMgr(const PopupMgr&) = delete;
    PopupMgr& operator=(const PopupMgr&) = delete;

    GameMgr& gameMgr;
    bool isLoadingShown = true;  // the start-up overlay (ObjectLoading)
    void HideLoading() { isLoadingShown = false; }
};
