#pragma once
// References to a few long-lived popups; each popup fills in its own when it is first created.
class GameMgr;
class PopupConfirmSave;
class UIBoundary;
class UIHome;
class PopupChangeWeapon;
class PopupConfirmClear;

class UIMgr {
public:
    explicit UIMgr(GameMgr& owner);
    UIMgr(const UIMgr&) = delete;
    UIMgr& operator=(const UIMgr&) = delete;

    GameMgr& gameMgr;
    PopupConfirmSave* popupConfirmSave = nullptr;
    UIBoundary* uiBoundary = nullptr;
    UIHome* uiHome = nullptr;
    PopupChangeWeapon* popupChangeWeapon = nullptr;
    PopupConfirmClear* popupConfirmClear = nullptr;
};
