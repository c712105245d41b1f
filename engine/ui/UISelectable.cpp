/*
 * Turns the pointer calls of a press into the pressed state and, on release, into a click.
 */
#include "engine/ui/UISelectable.h"

#include "engine/ui/UIRect.h"

namespace engine {

void UISelectable::OnUIPress(Vec2) {
    isPressed_ = isPointerOver_ = true;
}

void UISelectable::OnUIHold(Vec2, bool isOver) {
    isPointerOver_ = isOver;
}

void UISelectable::OnUIRelease(Vec2, bool isOver) {
    bool click = isPressed_ && isOver && isInteractable;
    // Cleared before OnClick, so a handler that hides or reuses this widget finds it unpressed;
    // `click` was already decided above.
    isPressed_ = isPointerOver_ = false;
    if (click) OnClick();
}

void UISelectable::OnUICancel() {
    isPressed_ = isPointerOver_ = false;
}

void UISelectable::OnEnable() {
    uiRect().Attach(this, true);
}

void UISelectable::OnDisable() {
    isPressed_ = isPointerOver_ = false;  // a screen taken again from the pool starts unpressed
    uiRect().Attach(this, false);
}

}  // namespace engine
