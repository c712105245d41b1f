#pragma once
// The home screen: the built-in maps to start from (new game) and the save slots (load game), with
// one play button for the chosen one.
#include "core/BaseUI.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class SelectMapManager;

class UIHome : public BaseUI {
public:
    engine::GameObject* tab_newGame = nullptr;
    engine::GameObject* tab_loadGame = nullptr;
    engine::GameObject* img_panelNewGame = nullptr;
    engine::GameObject* img_panelLoadGame = nullptr;
    engine::Transform* slots = nullptr;
    SelectMapManager* selectMapManager = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnClickNewGameTab();
    void OnClickLoadGameTab();
    void OnClickPlay();
    // Whether the rate popup is due at this start.
    static bool IsRateDue();

protected:
    void GetAllComponents() override;
    void SetUIEvents() override;

private:
    void ShowTab(bool isNewGame);
    void SetUpSlots();
};
