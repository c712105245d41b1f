/*
 * Sprites and quads are turned into four world corners and passed, like strips and triangles, to
 * painter_. Begin gives the painter its device and mapping, so it comes before the draws of a
 * pass.
 */
#include "engine/render/WorldContext.h"

#include <cmath>

#include "engine/Texture.h"

namespace engine {

namespace {
// Uses columns 0, 1 and the translation in 3; column 2 is left out because the points have no
// depth.
Vec2 Apply(const Affine& a, Vec2 p) {
    return {a.m[0][0] * p.x + a.m[0][1] * p.y + a.m[0][3], a.m[1][0] * p.x + a.m[1][1] * p.y + a.m[1][3]};
}
}  // namespace

void WorldContext::DrawSprite(const Sprite* sprite, const Affine& world, Color color, bool flipX,
                              bool flipY) {
    // Local rectangle around the pivot; a flip mirrors it about the pivot.
    Vec2 size{1, 1}, pivot{0.5f, 0.5f};
    if (sprite) {
        size = sprite->size();
        pivot = sprite->pivot;
    }
    // With width 2 and pivot.x 0.25, x runs from -0.5 to 1.5; flipX makes that 0.5 to -1.5. A
    // single flip therefore also reverses the winding of the corners.
    float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
    float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
    if (flipX) {
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    const Vec2 corners[4] = {Apply(world, {x0, y0}), Apply(world, {x1, y0}), Apply(world, {x1, y1}),
                             Apply(world, {x0, y1})};
    painter_.SpriteQuad(sprite, corners, color);
}

void WorldContext::DrawQuad(Vec2 center, Vec2 size, float angleDeg, Color color, const Sprite* sprite) {
    float c = std::cos(angleDeg * DEG2RAD), s = std::sin(angleDeg * DEG2RAD);
    // Half the quad's sides, rotated. For size (4, 2) at 90 degrees ax is (0, 2) and ay is (-1,
    // 0), so the long side stands upright.
    Vec2 ax = Vec2{c, s} * (size.x * 0.5f), ay = Vec2{-s, c} * (size.y * 0.5f);
    const Vec2 corners[4] = {center - ax - ay, center + ax - ay, center + ax + ay, center - ax + ay};
    painter_.SpriteQuad(sprite, corners, color);
}

void WorldContext::DrawStrip(const Vec2* points, const float* widths, const Color* colors, int count) {
    painter_.Strip(points, widths, colors, count);
}

void WorldContext::DrawTriangles(const Vec2* positions, const Color* colors, const Vec2* uvs, int vertexCount,
                                 const Texture* texture) {
    painter_.Triangles(positions, colors, uvs, vertexCount, texture, true);
}

}  // namespace engine
