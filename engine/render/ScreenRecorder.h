#pragma once
// A ScreenContext that keeps what is drawn instead of drawing it, so an overlay's picture can be
// compared with the last frame's and redrawn only when it differs. Two recordings compare equal
// only when every draw, with its rectangle, colour, texture (by address and version), sprite
// rectangle, text, clip and blend, is the same in the same order.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/ScreenContext.h"

namespace engine {

class ScreenRecorder : public ScreenContext {
public:
    ScreenRecorder();
    // Records from now on; sizes and text measures come from `measure` (not owned).
    void Begin(ScreenContext* measure, int width, int height);
    // Draws the recording into `ctx`; the textures and sprites drawn must still be alive.
    void Replay(ScreenContext& ctx) const;
    bool operator==(const ScreenRecorder& o) const;
    bool empty() const { return commands_.empty(); }
    // The screen pixels the recording may touch (whole pixels, within the screen; empty when nothing).
    Rect bounds() const { return bounds_; }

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
    void SetBlendMode(BlendMode mode) override;

    // Plain data, cleared whole before use, so recordings compare byte for byte.
    struct Command {
        enum Kind : int32_t { Fill, TextureRect, SpriteRect, Quad, Triangles, Text, Clip, NoClip, Blend };
        int32_t kind;
        int32_t first, count;  // triangles: into points_ / colors_; text: into chars_
        int32_t flags;         // triangles: 1 with colours, 2 with uvs; blend: the mode
        int32_t colorFirst;    // triangles: into colors_
        Rect px;               // quad: centre and size; text: position and pivot
        Color color;
        float angle, size;
        const Texture* texture;
        unsigned version;
        const Sprite* sprite;
        int32_t spriteRect[4];
    };

private:
    Command& Add(int kind);
    void Touch(Rect px);

    ScreenContext* measure_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<Command> commands_;
    std::vector<Vec2> points_;    // triangle positions and uvs
    std::vector<Color> colors_;   // triangle colours
    std::string chars_;           // texts, one after another
    Rect clip_{};
    bool isClipped_ = false;
    Rect bounds_{};
    bool hasBounds_ = false;
};

}  // namespace engine
