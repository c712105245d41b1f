/*
 * Runs the shared set-up of a screen: subclasses override the steps, OnCreate calls them in a
 * fixed order and OnDestroy undoes the last one. It also wires buttons and moves the footer and
 * content.
 */
#include "core/BaseUI.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

float (*BaseUI::bannerHeight)(float) = nullptr;

void BaseUI::OnCreate() {
    // The order matters: SetUIEvents can use the part pointers that GetAllComponents has just
    // stored.
    OnLoadTemplate();
    GetAllComponents();
    SetUIEvents();
    AddDelegateEvent();
}

void BaseUI::OnDestroy() {
    RemoveDelegateEvent();
}

void BaseUI::GetAllComponents() {
    rectContent = FindPart<engine::UIRect>("content", true);
    rectHeader = FindPart<engine::UIRect>("header", true);
    rectFooter = FindPart<engine::UIRect>("footer", true);
    if (engine::UIRect* roof = FindPart<engine::UIRect>("roof", true)) roofAnchorPosY = roof->anchoredPosition().y;
    if (rectContent) heightPopup = rectContent->sizeDelta().y;
    if (rectFooter) def_AnchorPos_Footer = rectFooter->anchoredPosition();
}

void BaseUI::AlignFooterWithBanner() {
    if (!rectFooter) return;
    // Only a banner that is really there takes room; without one the footer keeps its place.
    float raise = 0;
    if (bannerHeight) {
        engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
        const float scale = canvas ? canvas->scale() : 1.0f;
        const float screenH = canvas ? canvas->size().y * scale : 0.0f;
        // Screen pixels become canvas units: 100 pixels at scale 0.5 are 200 units.
        if (scale > 0) raise = bannerHeight(screenH) / scale;
    }
    // Starts from the saved position, so repeated calls don't add up, unlike those of
    // MoveUpContent.
    rectFooter->SetAnchoredPosition({def_AnchorPos_Footer.x, def_AnchorPos_Footer.y + raise});
}

void BaseUI::MoveUpContent(float canvasUnits) {
    if (!rectContent) return;
    engine::Vec2 p = rectContent->anchoredPosition();
    rectContent->SetAnchoredPosition({p.x, p.y + canvasUnits});
}

engine::Button* BaseUI::FindButton(const char* name) const {
    return FindPart<engine::Button>(name);
}

bool BaseUI::OnClick(engine::Button* button, std::function<void()> action) {
    if (!button) return false;
    button->onClick.AddListener([this, action = std::move(action)] {
        // The default reaction runs first, even when the action is empty.
        ButtonOnclickDefaultEvent();
        if (action) action();
    });
    return true;
}

REGISTER_COMPONENT(BaseUI) {
    engine::ComponentRegistry::Get().Add<BaseUI>("BaseUI");
}
