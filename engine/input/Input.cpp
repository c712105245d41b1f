#include "engine/input/Input.h"

#include <vector>

#include "engine/Component.h"

namespace engine {

namespace {
Input* current = nullptr;
}

Input::Input() {
    hits_.reserve(32);
    previous_ = current;
    current = this;
}
Input::~Input() {
    if (current == this) current = previous_;
}
Input& Input::Get() { return *current; }

void Input::FeedPointerDown(Vec2 px) {
    position_ = px;
    pendingDown_ = true;
    held_ = true;
    if (touchCount_ == 0) touchCount_ = 1;
}
void Input::FeedPointerMove(Vec2 px) { position_ = px; }
void Input::FeedPointerUp() {
    pendingUp_ = true;
}
void Input::FeedTouchCount(int touches) { touchCount_ = touches < 0 ? 0 : touches; }
void Input::FeedBackKey() { pendingBack_ = true; }
void Input::FeedZoom(float delta) { pendingZoom_ += delta; }

void Input::BeginFrame() {
    downThisFrame_ = pendingDown_;
    upThisFrame_ = pendingUp_;
    backThisFrame_ = pendingBack_;
    zoom_ = pendingZoom_;
    pendingDown_ = pendingUp_ = pendingBack_ = false;
    pendingZoom_ = 0;
}

void Input::DispatchPointer() {}

void Input::EndFrame() {
    if (upThisFrame_) {
        held_ = false;
        touchCount_ = 0;
        pressed_ = {};
    }
}

}  // namespace engine
