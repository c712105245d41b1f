/*
 * Implements the screen drawing interface on top of a Painter, which holds the blend mode and
 * vertex buffers, while this class keeps the target size, device and text cache. Begin supplies
 * all of these before any drawing.
 */
#pragma once
// The ScreenContext overlays draw with: screen pixels, text through the renderer's text cache.
#include "engine/render/Painter.h"
#include "engine/render/ScreenContext.h"

namespace engine {

class TextCache;

class OverlayContext : public ScreenContext {
public:
    // Can be called again for another target. It resets blending to alpha but leaves the device's
    // clip rectangle as it was.
    void Begin(RenderDevice* device, TextCache* text, int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void FillRect(Rect px, Color color) override;
    void DrawTexture(const Texture* texture, Rect px, Color tint = Color::White()) override;
    void DrawSprite(const Sprite* sprite, Rect px, Color tint = Color::White()) override;
    void DrawQuad(Vec2 centerPx, Vec2 sizePx, float angleDeg, Color color,
                  const Sprite* sprite = nullptr) override;
    void DrawTriangles(const Vec2* positionsPx, const Color* colors, const Vec2* uvs, int vertexCount,
                       const Texture* texture) override;
    void DrawText(std::string_view text, Vec2 px, float sizePx, Color color, Vec2 pivot = {0, 0}) override;
    Vec2 MeasureText(std::string_view text, float sizePx) override;
    void SetClipRect(const Rect* px) override;
    void SetBlendMode(BlendMode mode) override { painter_.SetBlend(mode); }

private:
    Painter painter_;
    // Kept beside the painter because SetClipRect talks to the device directly. Neither pointer is
    // owned here.
    RenderDevice* device_ = nullptr;
    TextCache* text_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
