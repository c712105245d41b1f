#pragma once
// What a renderable draws with, in world units (y up). The renderer batches everything drawn here.
#include "engine/Math.h"

namespace engine {

struct Affine;
struct Sprite;
class Texture;

enum class BlendMode { Alpha, Additive, Multiply };

class RenderContext {
public:
    virtual ~RenderContext() = default;
    // A sprite (or a plain coloured 1 x 1 quad centred on the origin when sprite == nullptr) placed by
    // `world`; the sprite's pivot sits at the transform's origin. Flips mirror about the pivot.
    virtual void DrawSprite(const Sprite* sprite, const Affine& world, Color color, bool flipX,
                            bool flipY) = 0;
    // A rectangle centred on `center`, turned counter-clockwise by `angleDeg`, optionally textured.
    virtual void DrawQuad(Vec2 center, Vec2 size, float angleDeg, Color color,
                          const Sprite* sprite = nullptr) = 0;
    // A strip along points with per-point widths and colours (lines, trails).
    virtual void DrawStrip(const Vec2* points, const float* widths, const Color* colors, int count) = 0;
    // Every three vertices make a triangle. `colors` may be null (white); `uvs` may be null; uv (0, 0) is
    // the bottom-left of `texture`.
    virtual void DrawTriangles(const Vec2* positions, const Color* colors, const Vec2* uvs, int vertexCount,
                               const Texture* texture) = 0;
    // Blending of the draws that follow (alpha blending by default, reset for every renderable).
    virtual void SetBlendMode(BlendMode) {}
};

}  // namespace engine
