#pragma once
// Screens and popups by name. Filled in with the screen flow; for now it tracks the start-up overlay
// and shows the short text messages ("Limit Element"): each stays 1.5 s of real time, several at
// once stack, and each leaves on its own time.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Overlay.h"

class GameMgr;
namespace engine {
class Renderer;
}

class PopupMgr : public engine::Overlay {
public:
    struct PopupText {
        std::string text;
        double hideAt;  // real seconds since start-up
    };

    explicit PopupMgr(GameMgr& owner);
    ~PopupMgr() override;
    PopupMgr(const PopupMgr&) = delete;
    PopupMgr& operator=(const PopupMgr&) = delete;

    GameMgr& gameMgr;
    bool isLoadingShown = true;  // the start-up overlay (ObjectLoading)
    void HideLoading() { isLoadingShown = false; }

    // A text message for TIME_HIDE_POPUP_TEXT seconds of real time (pause does not hold it).
    void ShowPopupText(std::string_view text);
    // The messages on screen now, oldest first.
    const std::vector<PopupText>& popupTexts();

    void RenderOverlay(engine::ScreenContext& ctx) override;

private:
    void Prune();

    std::vector<PopupText> texts_;
    engine::Renderer* renderer_ = nullptr;
};
