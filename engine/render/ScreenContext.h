#pragma once
// Screen-pixel drawing for overlays (origin at the top left, y down). Batched like world drawing.
#include <string_view>

#include "engine/Math.h"
#include "engine/render/RenderContext.h"

namespace engine {

struct Sprite;
class Texture;

class ScreenContext {
public:
    virtual ~ScreenContext() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // `px.min` is the top-left corner.
    virtual void FillRect(Rect px, Color color) = 0;
    // The whole texture, upright, stretched over `px` and tinted.
    virtual void DrawTexture(const Texture* texture, Rect px, Color tint = Color::White()) = 0;
    // The sprite's rectangle of its texture, upright, stretched over `px` and tinted.
    virtual void DrawSprite(const Sprite* sprite, Rect px, Color tint = Color::White()) = 0;
    // A rectangle centred on `centerPx`, turned clockwise on screen by `angleDeg`.
    virtual void DrawQuad(Vec2 centerPx, Vec2 sizePx, float angleDeg, Color color,
                          const Sprite* sprite = nullptr) = 0;
    // Every three vertices make a triangle; `colors` and `uvs` may be null; uv (0, 0) is the top left.
    virtual void DrawTriangles(const Vec2* positionsPx, const Color* colors, const Vec2* uvs, int vertexCount,
                               const Texture* texture) = 0;
    // Text with lines `sizePx` tall; `pivot` is the fraction of the text box placed at `px`
    // ({0, 0}: top-left at px, {0.5, 0.5}: centred on px). '\n' starts a new line.
    virtual void DrawText(std::string_view text, Vec2 px, float sizePx, Color color, Vec2 pivot = {0, 0}) = 0;
    virtual Vec2 MeasureText(std::string_view text, float sizePx) = 0;
    // Clips the draws that follow to `px`; nullptr stops clipping.
    virtual void SetClipRect(const Rect* px) = 0;
    virtual void SetBlendMode(BlendMode mode) = 0;
};

}  // namespace engine
