#pragma once
// Camera zoom and pan, on the world camera. A pinch (or the mouse wheel) zooms; one finger drags the
// world while no painting routine runs. Zooming in widens the area the camera may pan over.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}

class ZoomController : public engine::Component {
public:
    static constexpr float REST_MIN_X = -2.5f, REST_MAX_X = 2.5f, REST_MIN_Y = 0.0f, REST_MAX_Y = 2.0f;
    static constexpr float CAMERA_Z = -10.0f;
    // Whether a painting routine runs now: painting and panning share the finger. The world
    // manager supplies it; unset, nothing paints.
    static bool (*isPaintingNow)();

    // Scene data.
    float minSize = 2.0f, maxSize = 5.0f;  // limits of the orthographic size
    bool active = true;
    // Size change per wheel notch or pinch step of the platform's input.
    float zoomPerStep = 0.5f;
    // Kept for the scene data; no behaviour reads them.
    float ZoomChange = 0, smoothChange = 0, touchDist = 0, lastDist = 0;

    engine::Camera* cam = nullptr;
    float defaultSize = 5.0f;
    engine::Vec3 touchStart{};
    float minX = REST_MIN_X, maxX = REST_MAX_X, minY = REST_MIN_Y, maxY = REST_MAX_Y;

    ZoomController();
    ~ZoomController() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // Size back to defaultSize, position (0, 0, -10), pan limits at rest.
    void ResetCamera();
    // Size - increment, clamped to [minSize, maxSize]; the pan limits follow the size.
    void zoom(float increment);

private:
    bool isPanTouch_ = false;  // the current touch began on the world, so it may pan
};
