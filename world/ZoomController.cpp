/*
 * Zooms and pans the camera on its own object. Zoom steps change the orthographic size and with it
 * the limits of the position; a drag then moves the camera within those limits. A pan lasts from a
 * press outside the interface until the release, carried by isPanTouch_ and the world point in
 * touchStart. The size read from the camera at start is the rest size, which both the limits and
 * ResetCamera refer to.
 */
#include "world/ZoomController.h"

#include "core/GameMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

using engine::Input;

// Optional hook that tells whether painting is going on; while it is null, drags count as pans.
bool (*ZoomController::isPaintingNow)() = nullptr;

ZoomController::ZoomController() {
    wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

ZoomController::~ZoomController() {
    if (GameMgr::instance && GameMgr::instance->zoomController == this)
        GameMgr::instance->zoomController = nullptr;
}

void ZoomController::OnCreate() {
    if (GameMgr::instance) GameMgr::instance->zoomController = this;
    cam = GetComponent<engine::Camera>();
    if (cam) defaultSize = cam->orthographicSize;
}

void ZoomController::OnStart() {
    cam = GetComponent<engine::Camera>();
    // Read again here, so a size set on the camera between creation and start becomes the rest
    // size.
    if (cam) defaultSize = cam->orthographicSize;
}

void ZoomController::ResetCamera() {
    if (cam) cam->orthographicSize = defaultSize;
    transform().SetPosition({0, 0, CAMERA_Z});
    minX = REST_MIN_X;
    maxX = REST_MAX_X;
    minY = REST_MIN_Y;
    maxY = REST_MAX_Y;
}

void ZoomController::zoom(float increment) {
    if (!cam) return;
    // A positive increment narrows the view, a negative one widens it, both held between minSize
    // and maxSize.
    const float size = engine::mathf::Clamp(cam->orthographicSize - increment, minSize, maxSize);
    cam->orthographicSize = size;
    if (size < defaultSize) {
        // e grows from 0 at rest as the view narrows; the limits are deliberately not symmetric.
        const float e = 1 - size / defaultSize;
        // At half the rest size e is 0.5: minX lies 2.5 below its rest value, maxX is 4 and minY
        // is -1.5. maxY is not touched here and keeps its value.
        minX = REST_MIN_X - 5 * e;
        maxX = 2 + 4 * e;
        minY = -3 * e;
    } else {
        minX = REST_MIN_X;
        maxX = REST_MAX_X;
        minY = REST_MIN_Y;
        maxY = REST_MAX_Y;
    }
}

void ZoomController::OnUpdate() {
    if (!active || !cam) return;
    if (engine::UISystem::IsPointerOverUIElement()) {
        // A press that begins on the interface never pans, not even once it leaves it.
        if (Input::GetPointerDown()) isPanTouch_ = false;
        return;
    }
    engine::Camera* main = engine::Camera::main();
    if (!main) main = cam;
    if (Input::GetPointerDown()) {
        touchStart = engine::Vec3(main->ScreenToWorldPoint(Input::pointerPosition()), 0);
        isPanTouch_ = true;
    }
    // Two fingers pinch: the platform turns the change of their distance (and the wheel) into steps.
    if (Input::zoomDelta() != 0) zoom(Input::zoomDelta() * zoomPerStep);
    if (Input::touchCount() == 2) return;
    const bool isPainting = isPaintingNow && isPaintingNow();
    if (Input::GetPointer() && isPanTouch_ && !isPainting) {
        const engine::Vec2 now = main->ScreenToWorldPoint(Input::pointerPosition());
        // Moves the camera by the gap between the grabbed point and the one now under the pointer,
        // which brings the grabbed point back under it. touchStart therefore stays fixed for the
        // whole drag.
        engine::Vec3 p = transform().position() + (touchStart - engine::Vec3(now, 0));
        p.x = engine::mathf::Clamp(p.x, minX, maxX);
        p.y = engine::mathf::Clamp(p.y, minY, maxY);
        p.z = CAMERA_Z;
        transform().SetPosition(p);
    }
    if (Input::GetPointerUp()) isPanTouch_ = false;
}

REGISTER_COMPONENT(ZoomController) {
    engine::ComponentRegistry::Get().Add<ZoomController>("ZoomController")
        .Field("minSize", &ZoomController::minSize)
        .Field("maxSize", &ZoomController::maxSize)
        .Field("active", &ZoomController::active)
        .Field("zoomPerStep", &ZoomController::zoomPerStep)
        .Field("ZoomChange", &ZoomController::ZoomChange)
        .Field("smoothChange", &ZoomController::smoothChange)
        .Field("touchDist", &ZoomController::touchDist)
        .Field("lastDist", &ZoomController::lastDist);
}
