#pragma once
// Touch and mouse input reduced to one primary pointer, a touch count, pinch, the back key and, where
// there is a keyboard, the space bar.
// Platforms (window or script) feed events; game code reads the state of the current frame.
#include <vector>

#include "engine/Math.h"
#include "engine/ObjectId.h"

namespace engine {

class Collider;
class GameObject;

struct PointerEvent {
    Vec2 screenPosition;  // pixels, origin at the top left
    Vec2 worldPosition;
    Vec2 worldDelta;      // since the last event of this press
};

class Input {
public:
    Input();
    ~Input();
    static Input& Get();

    // Feeding, by the platform layer.
    void FeedPointerDown(Vec2 screenPx);
    void FeedPointerMove(Vec2 screenPx);
    void FeedPointerUp();
    void FeedTouchCount(int touches);
    void FeedBackKey();
    void FeedSpaceKey();
    void FeedZoom(float delta);  // mouse wheel notches or pinch steps; positive zooms in

    // State of this frame.
    static bool GetPointerDown() { return Get().downThisFrame_; }  // began this frame
    static bool GetPointer() { return Get().held_; }                // held (began, moved or still)
    static bool GetPointerUp() { return Get().upThisFrame_; }       // ended this frame
    static Vec2 pointerPosition() { return Get().position_; }       // screen pixels
    static int touchCount() { return Get().touchCount_; }
    static bool GetBackKeyDown() { return Get().backThisFrame_; }
    static bool GetSpaceKeyDown() { return Get().spaceThisFrame_; }
    static float zoomDelta() { return Get().zoom_; }
    // The object whose collider was under the pointer when the current press began, if any.
    static GameObject* pressedObject() { return Get().pressed_.Get(); }

    // Frame phases.
    void BeginFrame();
    void DispatchPointer();  // pointer handlers of the object under the pointer
    void EndFrame();

private:
    Vec2 position_{}, lastDispatch_{};
    bool held_ = false, downThisFrame_ = false, upThisFrame_ = false;
    bool pendingDown_ = false, pendingUp_ = false, pendingBack_ = false, pendingSpace_ = false;
    bool backThisFrame_ = false, spaceThisFrame_ = false;
    int touchCount_ = 0;
    float pendingZoom_ = 0, zoom_ = 0;
    ObjectRef pressed_;
    std::vector<Collider*> hits_;
    Input* previous_ = nullptr;
};

}  // namespace engine
