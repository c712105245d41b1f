#pragma once
// Draws one sprite at its object's transform: pivot, pixels per unit, rotation, scale, mirrors and tint.
#include "engine/render/Renderable.h"

namespace engine {

struct Sprite;

class SpriteRenderer : public Renderable {
public:
    SpriteRenderer();
    const Sprite* sprite = nullptr;  // nothing is drawn without one
    Color color = Color::White();
    bool flipX = false, flipY = false;

    void SetSprite(const Sprite* s) { sprite = s; }
    void SetColor(Color c) { color = c; }
    // World axis-aligned bounds of the drawn sprite (a point at the object's position without a sprite).
    Rect bounds() const;
    Rect worldBounds() const override { return bounds(); }
    uint64_t DrawStamp() const override;
    void Render(RenderContext& ctx) override;
};

}  // namespace engine
