/*
 * Draws screen-space shapes, sprites and text by turning pixel rectangles into corner arrays for a
 * Painter. Begin has to come first: without a device the painter drops quads and triangles, and
 * without a text cache no text is drawn or measured. Text becomes a texture from the cache and
 * then takes the same path as any textured rectangle, while clipping goes straight to the device.
 */
#include "engine/render/OverlayContext.h"

#include <cmath>

#include "engine/Texture.h"
#include "engine/render/TextCache.h"

namespace engine {

namespace {
// Screen rectangles are drawn from their top-left corner clockwise; sprite quads from the bottom left.
void Corners(Rect px, Vec2 out[4]) {
    // With y down, max.y is the lower edge, so the order is bottom left, bottom right, top right,
    // top left. SpriteQuad and the UV table in DrawTexture both depend on it.
    out[0] = {px.min.x, px.max.y};
    out[1] = {px.max.x, px.max.y};
    out[2] = {px.max.x, px.min.y};
    out[3] = {px.min.x, px.min.y};
}
int TextSize(float sizePx) {
    // Drawing and measuring share this rounding, so both ask the cache for the same size; 12.5
    // becomes 13.
    return static_cast<int>(std::lround(sizePx));
}
}  // namespace

void OverlayContext::Begin(RenderDevice* device, TextCache* text, int width, int height) {
    device_ = device;
    text_ = text;
    width_ = width;
    height_ = height;
    // Positions arrive as target pixels already, so the painter gets a default transform.
    painter_.Begin(device, Affine{});
}

void OverlayContext::FillRect(Rect px, Color color) {
    Vec2 c[4];
    Corners(px, c);
    painter_.Quad(c, nullptr, color, nullptr);
}

void OverlayContext::DrawTexture(const Texture* texture, Rect px, Color tint) {
    Vec2 c[4];
    Corners(px, c);
    static constexpr Vec2 UV[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    painter_.Quad(c, UV, tint, texture);
}

void OverlayContext::DrawSprite(const Sprite* sprite, Rect px, Color tint) {
    Vec2 c[4];
    Corners(px, c);
    painter_.SpriteQuad(sprite, c, tint);
}

void OverlayContext::DrawQuad(Vec2 centerPx, Vec2 sizePx, float angleDeg, Color color, const Sprite* sprite) {
    // Clockwise on screen: y points down.
    float c = std::cos(angleDeg * DEG2RAD), s = std::sin(angleDeg * DEG2RAD);
    // Half-edge vectors of the turned rectangle. At 90 degrees ax points down the screen and ay to
    // the left, and the corners still start at the picture's bottom left.
    Vec2 ax = Vec2{c, s} * (sizePx.x * 0.5f), ay = Vec2{-s, c} * (sizePx.y * 0.5f);
    const Vec2 corners[4] = {centerPx - ax + ay, centerPx + ax + ay, centerPx + ax - ay, centerPx - ax - ay};
    painter_.SpriteQuad(sprite, corners, color);
}

void OverlayContext::DrawTriangles(const Vec2* positionsPx, const Color* colors, const Vec2* uvs,
                                   int vertexCount, const Texture* texture) {
    painter_.Triangles(positionsPx, colors, uvs, vertexCount, texture, false);
}

void OverlayContext::DrawText(std::string_view text, Vec2 px, float sizePx, Color color, Vec2 pivot) {
    if (!text_) return;
    const Texture* run = text_->Run(text, TextSize(sizePx));
    if (!run) return;
    // The run's own size is used, so texels match pixels one to one. A 41 x 10 run centred with
    // pivot (0.5, 0.5) on (100, 50) starts at (79.5, 45), rounded to (80, 45).
    Vec2 size{static_cast<float>(run->width()), static_cast<float>(run->height())};
    // Whole pixels keep the glyphs sharp.
    Vec2 topLeft{std::round(px.x - pivot.x * size.x), std::round(px.y - pivot.y * size.y)};
    DrawTexture(run, {topLeft, topLeft + size}, color);
}

Vec2 OverlayContext::MeasureText(std::string_view text, float sizePx) {
    return text_ ? text_->Measure(text, TextSize(sizePx)) : Vec2{};
}

void OverlayContext::SetClipRect(const Rect* px) {
    if (!device_) return;
    if (!px) {
        device_->SetClip(nullptr);
        return;
    }
    RectInt r;
    r.x = static_cast<int>(std::floor(px->min.x));
    r.y = static_cast<int>(std::floor(px->min.y));
    // Rounding outward keeps partly covered pixels: x from 10.4 to 20.2 gives x = 10 and w = 11.
    // The width needs r.x set first.
    r.w = static_cast<int>(std::ceil(px->max.x)) - r.x;
    r.h = static_cast<int>(std::ceil(px->max.y)) - r.y;
    device_->SetClip(&r);
}

}  // namespace engine
