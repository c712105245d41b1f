#pragma once
// What every screen and dialog shares. Its parts "content", "header" and "footer" are optional; a
// screen finds its own parts in GetAllComponents and attaches its button actions in SetUIEvents. Both
// run once, when the screen object is first made; a screen taken again from the pool keeps them.
#include <functional>

#include "engine/Math.h"
#include "engine/ui/UIScreen.h"

namespace engine {
class UIRect;
class Button;
}  // namespace engine

class BaseUI : public engine::UIScreen {
public:
    static constexpr float CANVAS_HEIGHT = 2500;

    engine::UIRect* rectContent = nullptr;
    engine::UIRect* rectHeader = nullptr;
    engine::UIRect* rectFooter = nullptr;
    float heightPopup = 0;
    float roofAnchorPosY = 0;
    float canvasHeight = CANVAS_HEIGHT;
    engine::Vec2 def_AnchorPos_Footer{};

    void OnCreate() override;
    void OnDestroy() override;

    // Raises the footer clear of a shown banner advertisement.
    void AlignFooterWithBanner();
    // The height in screen pixels of the banner shown now (0 without one), for a screen this
    // many pixels tall. Supplied by the advertising layer; unset, no banner takes room.
    static float (*bannerHeight)(float screenHeightPx);
    // Moves the content part up by `canvasUnits`.
    void MoveUpContent(float canvasUnits);

protected:
    virtual void OnLoadTemplate() {}
    virtual void GetAllComponents();
    virtual void SetUIEvents() {}
    // Every button press of a screen goes through here first (a click sound, later).
    virtual void ButtonOnclickDefaultEvent() {}
    virtual void AddDelegateEvent() {}
    virtual void RemoveDelegateEvent() {}

    // Attaches `action` to the button part `name` (after the default reaction); false when missing.
    template <class F>
    bool OnClick(const char* name, F&& action);
    bool OnClick(engine::Button* button, std::function<void()> action);

private:
    engine::Button* FindButton(const char* name) const;
};

template <class F>
bool BaseUI::OnClick(const char* name, F&& action) {
    return OnClick(FindButton(name), std::function<void()>(std::forward<F>(action)));
}
