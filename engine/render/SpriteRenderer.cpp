/*
 * Places a sprite by its object's world transform, reports the box it covers and condenses its
 * look into one number. bounds() and Render() use the same transform, pivot and flips, so the box
 * matches the picture. DrawStamp() hashes those inputs too, so a change can be noticed without
 * drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cstdint>

#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

Rect SpriteRenderer::bounds() const {
    const Affine& world = transform().localToWorld();
    if (!sprite) {
        Vec2 p{world.m[0][3], world.m[1][3]};
        return {p, p};
    }
    Vec2 size = sprite->size(), pivot = sprite->pivot;
    // Corners relative to the pivot. Width 2 with pivot 0.25 spans -0.5 to 1.5; flipped, it runs
    // from 0.5 to -1.5, and the min and max below sort out the swapped ends.
    float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
    float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
    // A flip mirrors the picture about the pivot, as drawing does.
    if (flipX) x0 = -x0, x1 = -x1;
    if (flipY) y0 = -y0, y1 = -y1;
    Rect r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    // A rotation can make any corner the outermost, so all four are transformed.
    for (Vec2 c : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}) {
        Vec2 w{world.m[0][0] * c.x + world.m[0][1] * c.y + world.m[0][3],
               world.m[1][0] * c.x + world.m[1][1] * c.y + world.m[1][3]};
        r.min = {std::min(r.min.x, w.x), std::min(r.min.y, w.y)};
        r.max = {std::max(r.max.x, w.x), std::max(r.max.y, w.y)};
    }
    return r;
}

namespace {
// FNV-1a over the bytes of a value.
template <class T>
void Mix(uint64_t& h, const T& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) h = (h ^ p[i]) * 0x100000001b3ull;
}
}  // namespace

uint64_t SpriteRenderer::DrawStamp() const {
    uint64_t h = 0xcbf29ce484222325ull;
    Mix(h, sprite);
    if (sprite) {
        Mix(h, sprite->texture);
        if (sprite->texture) Mix(h, sprite->texture->version());
        Mix(h, sprite->rect);
        Mix(h, sprite->pivot);
        Mix(h, sprite->pixelsPerUnit);
    }
    Mix(h, color);
    Mix(h, flipX);
    Mix(h, flipY);
    Mix(h, sortingLayer);
    Mix(h, sortingOrder);
    const Affine& world = transform().localToWorld();
    // Column 2 is left out, as bounds() also ignores it.
    for (int row = 0; row < 2; ++row)
        for (int col : {0, 1, 3}) Mix(h, world.m[row][col]);
    // Zero is reserved: StillLayerCache draws a renderable with stamp 0 directly instead of
    // keeping it.
    return h ? h : 1;
}

void SpriteRenderer::Render(RenderContext& ctx) {
    if (sprite) ctx.DrawSprite(sprite, transform().localToWorld(), color, flipX, flipY);
}

}  // namespace engine
