#pragma once
// Turns shapes into device vertices: maps drawing units to target pixels and submits to the device.
// Shared by the world and screen contexts.
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/render/RenderDevice.h"

namespace engine {

struct Sprite;

class Painter {
public:
    Painter();
    void Begin(RenderDevice* device, const Affine& toPixel);
    const Affine& toPixel() const { return toPixel_; }
    void SetBlend(BlendMode mode) { blend_ = mode; }

    // Corners in drawing units, in order around the quad, with device uvs (top-left origin).
    void Quad(const Vec2 corners[4], const Vec2 uvs[4], Color color, const Texture* texture);
    // The sprite's texture rectangle over the corners (bottom-left, bottom-right, top-right, top-left of the
    // picture). Without a texture a plain quad.
    void SpriteQuad(const Sprite* sprite, const Vec2 corners[4], Color color);
    // `flipV`: uvs have their origin at the bottom left (world convention).
    void Triangles(const Vec2* positions, const Color* colors, const Vec2* uvs, int count,
                   const Texture* texture, bool flipV);
    void Strip(const Vec2* points, const float* widths, const Color* colors, int count);

private:
    Vec2 Map(Vec2 p) const;
    // Sends four corners (in order around) as a rectangle copy when they make an upright rectangle
    // whose texels map onto it unturned; false when they do not (then they need triangles).
    bool TryCopy(const DeviceVertex v[4], const Texture* texture);
    static void Put(DeviceVertex& v, Vec2 px, uint32_t rgba, Vec2 uv);
    RenderDevice* device_ = nullptr;
    Affine toPixel_;
    BlendMode blend_ = BlendMode::Alpha;
    std::vector<DeviceVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
