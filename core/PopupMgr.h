#pragma once
// Every screen and dialog by name, each shown on one of five canvases; the start-up overlay; and the
// short text messages ("Limit Element"): each stays 1.5 s of real time, several at once stack, and each
// leaves on its own time.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

class GameMgr;
namespace engine {
class Canvas;
class Prefab;
}  // namespace engine

enum class CanvasType : int32_t {
    CanvasMainHome = 0,
    CanvasPopupHome = 1,
    CanvasGameplay = 2,
    CanvasPopupGameplay = 3,
    CanvasPopupGeneral = 4,
};

enum class PopupName : int32_t {
    UIHome = 0,
    UIGameplayClassic = 1,  // gameplay screens of other game modes: registered, never shown
    PopupSetting = 2,
    PopupLoad = 3,
    PopupSaveLoad = 4,
    PopupConfirmSave = 5,
    PopupConfirmClear = 6,
    PopupToastElement = 7,
    PopupUpdateApp = 8,
    PopupRate = 9,
    UIGameplayBattle = 10,
    PopupPause = 11,
    PopupSettingSound = 12,
    PopupChangeWeapon = 13,
    UIGameplayOmbric = 15,
    PopupVideoNotAvailable = 16,
    UIGameplayZombie = 17,
    PopupChooseDefaultMap = 18,
};

class PopupMgr {
public:
    static constexpr int POPUP_COUNT = 19;
    static constexpr const char* CANVASES_TEMPLATE = "UI/Canvases";
    static constexpr const char* POPUP_TEXT_TEMPLATE = "UI/PopupText";

    struct PopupText {
        std::string text;
        double hideAt;  // real seconds since start-up
        engine::GameObject* popup;
    };
    struct Entry {
        const engine::Prefab* prefab = nullptr;
        engine::GameObject* shown = nullptr;
    };

    explicit PopupMgr(GameMgr& owner);
    ~PopupMgr();
    PopupMgr(const PopupMgr&) = delete;
    PopupMgr& operator=(const PopupMgr&) = delete;

    GameMgr& gameMgr;
    engine::Canvas* trCanvasHome = nullptr;
    engine::Canvas* trCanvasPopupHome = nullptr;
    engine::Canvas* trCanvasGameplay = nullptr;
    engine::Canvas* trCanvasPopupGameplay = nullptr;
    engine::Canvas* trCanvasPopupGeneral = nullptr;
    engine::Canvas* trCanvasLoading = nullptr;
    engine::GameObject* ObjectLoading = nullptr;
    bool isLoadingShown = true;

    void HideLoading();

    // The screen's object (shown topmost on the canvas, stretched over it), or nullptr with a
    // warning when it has no template. A screen already shown is moved to the top, not doubled.
    engine::GameObject* ShowPopup(PopupName popupname, CanvasType canvasType);
    template <class T>
    T* ShowPopup(PopupName popupname, CanvasType canvasType);
    void HidePopUp(PopupName popupname);
    // The shown instance, or nullptr.
    engine::GameObject* GetShown(PopupName popupname) const;
    bool IsShown(PopupName popupname) const { return GetShown(popupname) != nullptr; }
    // The template's resource path; nullptr for a value with no entry.
    static const char* ResourcePath(PopupName popupname);

    void ShowPopupText(std::string_view content, CanvasType canvasType = CanvasType::CanvasPopupGeneral);
    // The messages on screen now, oldest first.
    const std::vector<PopupText>& popupTexts() const { return texts_; }

    void ActiveCanvasHome();
    void DeactiveCanvasHome();
    void ActiveCanvasGameplay();
    void DeactiveCanvasGameplay();
    engine::Canvas* GetCanvas(CanvasType canvasType) const;

private:
    void FindCanvases();
    void HideText(engine::GameObject* popup);

    std::array<Entry, POPUP_COUNT> entries_{};
    std::vector<PopupText> texts_;
};

template <class T>
T* PopupMgr::ShowPopup(PopupName popupname, CanvasType canvasType) {
    engine::GameObject* obj = ShowPopup(popupname, canvasType);
    return obj ? obj->GetComponent<T>() : nullptr;
}
