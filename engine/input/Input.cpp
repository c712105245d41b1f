/*
 * Holds fed presses, releases, keys and zoom as pending until BeginFrame moves them into the
 * frame's state, so each shows for one frame; position and touch count change at once.
 * DispatchPointer then sends the press, drag or release to the components of the object pressed.
 * EndFrame ends the hold after a release, so the three phases must run in that order.
 */
#include "engine/input/Input.h"

#include <vector>

#include "engine/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
Input* current = nullptr;
}

Input::Input() {
    hits_.reserve(32);
    // The newest Input answers Get(); destroying it hands the role back to the one before.
    previous_ = current;
    current = this;
}
Input::~Input() {
    if (current == this) current = previous_;
}
// No null check: an Input must exist before any of the static getters is called.
Input& Input::Get() { return *current; }

void Input::FeedPointerDown(Vec2 px) {
    position_ = px;
    pendingDown_ = true;
    held_ = true;
    if (touchCount_ == 0) touchCount_ = 1;
}
void Input::FeedPointerMove(Vec2 px) { position_ = px; }
void Input::FeedPointerUp() {
    // held_ stays set until EndFrame, so a tap that starts and ends between two frames is still
    // dispatched.
    pendingUp_ = true;
}
void Input::FeedTouchCount(int touches) { touchCount_ = touches < 0 ? 0 : touches; }
void Input::FeedBackKey() { pendingBack_ = true; }
void Input::FeedSpaceKey() { pendingSpace_ = true; }
void Input::FeedZoom(float delta) { pendingZoom_ += delta; }

void Input::BeginFrame() {
    downThisFrame_ = pendingDown_;
    upThisFrame_ = pendingUp_;
    backThisFrame_ = pendingBack_;
    spaceThisFrame_ = pendingSpace_;
    zoom_ = pendingZoom_;
    pendingDown_ = pendingUp_ = pendingBack_ = pendingSpace_ = false;
    pendingZoom_ = 0;
}

namespace {
template <class F> void SendPointer(GameObject& obj, F&& call) {
    auto& comps = obj.components();
    // Size and activity are read again each turn because a handler may add components or
    // deactivate the object, which ends the delivery.
    for (size_t i = 0; i < comps.size() && obj.activeInHierarchy(); ++i)
        if (comps[i]->isActiveAndEnabled()) call(*comps[i]);
}
}  // namespace

void Input::DispatchPointer() {
    if (!downThisFrame_ && !held_) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    PointerEvent e;
    e.screenPosition = position_;
    e.worldPosition = cam->ScreenToWorldPoint(position_);
    if (downThisFrame_) {
        // A press on the interface belongs to the interface alone.
        if (UISystem::IsPointerOverUIElement()) {
            // With no target kept, the later drags and release of this press reach nothing.
            pressed_ = {};
            return;
        }
        // The object under the pointer receives this press and its drag and release.
        Physics2D::OverlapPointAll(e.worldPosition, ~0u, hits_);
        pressed_ = hits_.empty() ? nullptr : &hits_.front()->gameObject();
        lastDispatch_ = e.worldPosition;
        if (GameObject* obj = pressed_.Get()) SendPointer(*obj, [&](Component& c) { c.OnPointerDown(e); });
        // A press gets no drag in its first frame, but a tap within one frame falls through to
        // OnPointerUp with zero worldDelta.
        if (!upThisFrame_) return;
    }
    GameObject* obj = pressed_.Get();
    if (!obj) return;
    e.worldDelta = e.worldPosition - lastDispatch_;
    lastDispatch_ = e.worldPosition;
    if (upThisFrame_)
        SendPointer(*obj, [&](Component& c) { c.OnPointerUp(e); });
    else
        SendPointer(*obj, [&](Component& c) { c.OnPointerDrag(e); });
}

void Input::EndFrame() {
    if (upThisFrame_) {
        held_ = false;
        touchCount_ = 0;
        pressed_ = {};
    }
}

}  // namespace engine
