#pragma once
// A soft glow around an effect that merges with the glows near it. The glows whose objects stand in one
// cell of a world grid draw as one sprite, centred among them, wider and brighter the more they are: a
// wall of fire glows as one warm mass instead of thousands of stacked discs. A glow's strength follows
// the particle system it lights (the first on its parent, else on its own object): full from `fullAt`
// live particles, fading with the last of them. It flickers with game time, standing still at time
// scale 0. Purely a look: it draws no random numbers and touches nothing.
#include "engine/render/RenderContext.h"
#include "engine/render/Renderable.h"

namespace engine {

struct Sprite;
class ParticleSystem;

class SharedGlow : public Renderable {
public:
    SharedGlow();
    ~SharedGlow() override;

    // Template fields.
    const Sprite* sprite = nullptr;  // builtin/circle by default
    Color color = Color::White();
    float size = 0.5f;       // one glow's width, world units
    float maxSize = 1.0f;    // a merged glow's widest
    float cell = 0.4f;       // the grid glows merge on
    float massAlpha = 0.6f;  // extra alpha, as a fraction, of a cell of many glows
    float flicker = 0.15f;   // alpha swing, as a fraction
    int fullAt = 6;          // live particles of the lit system at which the glow is full
    BlendMode blendMode = BlendMode::Alpha;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Render(RenderContext& ctx) override;
    Rect worldBounds() const override;

    // This glow's strength now, 0 to 1.
    float strength() const;
    // Whether this glow draws its cell this frame (every other glow there draws nothing).
    bool drawsCell() const;
    // The merged glow this one draws: centre, width and colour; false when it draws nothing.
    bool CellGlow(Vec2& center, float& width, Color& tint) const;

private:
    friend struct SharedGlowRegistry;
    void LeaveRegistry();
    ParticleSystem* source_ = nullptr;
    int index_ = -1;  // place in the registry, -1 when not in it
};

}  // namespace engine
