/*
 * Draws a tinted sprite, or a flat colour when there is none, into a pixel rectangle. Draw picks
 * the path: nothing when fully transparent, a plain fill without a texture, slicing when a border
 * is set, otherwise one sprite, fitted to its proportions if asked. DrawSliced cuts sprite and
 * rectangle into a 3 x 3 grid and sends the cells as one triangle batch.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/Texture.h"
#include "engine/render/ScreenContext.h"

namespace engine {

void Image::SetBorder(float left, float bottom, float right, float top) {
    borderLeft = left;
    borderBottom = bottom;
    borderRight = right;
    borderTop = top;
}

void Image::Draw(ScreenContext& ctx, const Rect& px, float unitPx, Color tint) {
    Color c = color * tint;
    if (c.a <= 0) return;
    if (!sprite || !sprite->texture) {
        ctx.FillRect(px, c);
        return;
    }
    if (borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0) {
        DrawSliced(ctx, px, unitPx, c);
        return;
    }
    Rect r = px;
    if (isAspectPreserved && sprite->rect.w > 0 && sprite->rect.h > 0) {
        float aspect = static_cast<float>(sprite->rect.w) / static_cast<float>(sprite->rect.h);
        Vec2 size = px.size();
        // Shrinks the side that is too long: a 200 x 100 sprite in a 300 x 300 rectangle becomes
        // 300 x 150.
        if (size.x > size.y * aspect)
            size.x = size.y * aspect;
        else
            size.y = size.x / aspect;
        r = Rect::FromCenter(px.center(), size);
    }
    ctx.DrawSprite(sprite, r, c);
}

void Image::DrawSliced(ScreenContext& ctx, const Rect& px, float unitPx, Color c) {
    const Texture& tex = *sprite->texture;
    const RectInt& sr = sprite->rect;
    float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    // Texel columns and rows of the cuts (texel y from the bottom), and the matching screen edges.
    float tx[4] = {static_cast<float>(sr.x), sr.x + borderLeft, sr.x + sr.w - borderRight,
                   static_cast<float>(sr.x + sr.w)};
    float ty[4] = {static_cast<float>(sr.y + sr.h), sr.y + sr.h - borderTop, sr.y + borderBottom,
                   static_cast<float>(sr.y)};  // top to bottom
    // Pixels per border texel: 12 texels at unitPx 0.5 and borderScale 2 take 12 pixels.
    float k = unitPx * borderScale;
    float left = borderLeft * k, right = borderRight * k, top = borderTop * k, bottom = borderBottom * k;
    // Borders wider than the rectangle shrink together so the corners still meet.
    float w = px.max.x - px.min.x, h = px.max.y - px.min.y;
    if (left + right > w && left + right > 0) {
        // Left 30 and right 10 in a width of 20 scale by 0.5 to 15 and 5.
        float f = w / (left + right);
        left *= f, right *= f;
    }
    if (top + bottom > h && top + bottom > 0) {
        float f = h / (top + bottom);
        top *= f, bottom *= f;
    }
    float sx[4] = {px.min.x, px.min.x + left, px.max.x - right, px.max.x};
    float sy[4] = {px.min.y, px.min.y + top, px.max.y - bottom, px.max.y};
    // Room for 9 cells of two triangles, 6 vertices to a cell.
    Vec2 pos[54], uv[54];
    Color col[54];
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int colIdx = 0; colIdx < 3; ++colIdx) {
            // Drops empty cells, such as the left column when borderLeft is 0.
            if (sx[colIdx + 1] - sx[colIdx] <= 0 || sy[row + 1] - sy[row] <= 0) continue;
            Vec2 p0{sx[colIdx], sy[row]}, p1{sx[colIdx + 1], sy[row + 1]};
            // Texel y counts from the bottom, so 1 - y / height turns it into a v counted from the
            // top.
            Vec2 u0{tx[colIdx] / tw, 1 - ty[row] / th}, u1{tx[colIdx + 1] / tw, 1 - ty[row + 1] / th};
            const Vec2 qp[6] = {p0, {p1.x, p0.y}, p1, p0, p1, {p0.x, p1.y}};
            const Vec2 qu[6] = {u0, {u1.x, u0.y}, u1, u0, u1, {u0.x, u1.y}};
            for (int i = 0; i < 6; ++i, ++n) {
                pos[n] = qp[i];
                uv[n] = qu[i];
                col[n] = c;
            }
        }
    }
    if (n > 0) ctx.DrawTriangles(pos, col, uv, n, &tex);
}

}  // namespace engine
