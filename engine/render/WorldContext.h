#pragma once
// The RenderContext a camera pass hands to renderables: world units mapped to the camera's target pixels.
#include "engine/render/Painter.h"
#include "engine/render/RenderContext.h"

namespace engine {

class WorldContext : public RenderContext {
public:
    void Begin(RenderDevice* device, const Affine& worldToPixel) { painter_.Begin(device, worldToPixel); }

    void DrawSprite(const Sprite* sprite, const Affine& world, Color color, bool flipX, bool flipY) override;
    void DrawQuad(Vec2 center, Vec2 size, float angleDeg, Color color,
                  const Sprite* sprite = nullptr) override;
    void DrawStrip(const Vec2* points, const float* widths, const Color* colors, int count) override;
    void DrawTriangles(const Vec2* positions, const Color* colors, const Vec2* uvs, int vertexCount,
                       const Texture* texture) override;
    void SetBlendMode(BlendMode mode) override { painter_.SetBlend(mode); }

private:
    Painter painter_;
};

}  // namespace engine
