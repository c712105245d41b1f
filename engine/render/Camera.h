#pragma once
// An orthographic camera looking down -z at the xy plane. It draws into the screen or a RenderTexture.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RenderTexture;
class Renderer;
struct Affine;

class Camera : public Component {
public:
    Camera();
    ~Camera() override;
    float orthographicSize = 5;  // half the view height in world units
    Color backgroundColor = Color::Rgba8(49, 77, 121);
    bool isClearing = true;                  // false: draws over what the cameras before it left
    int depth = 0;                           // lower depths draw first
    uint32_t cullingMask = ~0u;              // layers drawn
    RenderTexture* targetTexture = nullptr;  // nullptr: the screen

    // The enabled camera on an object tagged "MainCamera", else the first enabled camera, else nullptr.
    static Camera* main();

    // Screen pixels have their origin at the top left with y down.
    Vec2 ScreenToWorldPoint(Vec2 screenPx) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    float aspect() const;  // width / height of the target
    int pixelWidth() const;
    int pixelHeight() const;
    Rect viewRect() const;  // world rectangle seen (bounds, if the camera is turned)
    // World to target pixels.
    Affine worldToPixel() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    Renderer* renderer_ = nullptr;
    int32_t cameraIndex_ = -1;
    uint64_t cameraSequence_ = 0;
};

}  // namespace engine
