/*
 * Turns the drawing calls of one pass into a flat list of commands, with points, colours and
 * characters in side arrays that the commands index. Begin() comes first, since it empties the
 * lists and sets the screen size that bounds are cut to. Each draw appends a command and widens
 * the bounds through Touch(). Clip and blend changes go into the same list, so Replay() gives
 * every draw the state it was recorded under.
 */
#include "engine/render/ScreenRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Texture.h"

namespace engine {

namespace {
// Kept beside the texture's address, so a texture that stays in place but gets a new version makes
// two recordings differ. No texture counts as version 0.
unsigned VersionOf(const Texture* t) {
    return t ? t->version() : 0;
}
// Text boxes are measured, not drawn: leave room for glyphs that reach past the measure.
constexpr float TEXT_MARGIN = 0.25f;
}  // namespace

// Starting room only; the lists grow past it when needed. Begin() clears the vectors without
// giving up their memory, so a reused recorder seldom allocates.
ScreenRecorder::ScreenRecorder() {
    commands_.reserve(256);
    points_.reserve(256);
    colors_.reserve(128);
    chars_.reserve(1024);
}

// `measure` must stay alive while text is recorded, because DrawText() measures through it. It may
// be null; text then measures as zero.
void ScreenRecorder::Begin(ScreenContext* measure, int width, int height) {
    measure_ = measure;
    width_ = width;
    height_ = height;
    commands_.clear();
    points_.clear();
    colors_.clear();
    chars_.clear();
    isClipped_ = hasBounds_ = false;
    bounds_ = {};
}

// The reference points into commands_ and holds only until the next Add(), which may move the
// list. Callers fill it in before anything else is added.
ScreenRecorder::Command& ScreenRecorder::Add(int kind) {
    commands_.emplace_back();
    Command& c = commands_.back();
    // Zeroes the padding and the fields this kind leaves unset. operator== compares raw bytes, so
    // leftovers there would make equal recordings differ.
    std::memset(static_cast<void*>(&c), 0, sizeof c);
    c.kind = kind;
    return c;
}

// Widens the bounds by one draw: cut to the clip, rounded out to whole pixels, given one more
// pixel at the right and bottom, then cut to the screen. A span from 10.2 to 20.5 becomes 10 to
// 22.
void ScreenRecorder::Touch(Rect r) {
    if (isClipped_) {
        r.min = {std::max(r.min.x, clip_.min.x), std::max(r.min.y, clip_.min.y)};
        r.max = {std::min(r.max.x, clip_.max.x), std::min(r.max.y, clip_.max.y)};
    }
    r.min = {std::max(std::floor(r.min.x), 0.0f), std::max(std::floor(r.min.y), 0.0f)};
    r.max = {std::min(std::ceil(r.max.x) + 1, static_cast<float>(width_)),
             std::min(std::ceil(r.max.y) + 1, static_cast<float>(height_))};
    if (r.max.x <= r.min.x || r.max.y <= r.min.y) return;
    // The first box is taken as it is; merging it with the zeroed bounds_ would stretch the result
    // to the screen's corner.
    if (!hasBounds_) {
        bounds_ = r;
        hasBounds_ = true;
        return;
    }
    bounds_.min = {std::min(bounds_.min.x, r.min.x), std::min(bounds_.min.y, r.min.y)};
    bounds_.max = {std::max(bounds_.max.x, r.max.x), std::max(bounds_.max.y, r.max.y)};
}

void ScreenRecorder::FillRect(Rect px, Color color) {
    Command& c = Add(Command::Fill);
    c.px = px;
    c.color = color;
    Touch(px);
}

void ScreenRecorder::DrawTexture(const Texture* texture, Rect px, Color tint) {
    Command& c = Add(Command::TextureRect);
    c.texture = texture;
    c.version = VersionOf(texture);
    c.px = px;
    c.color = tint;
    Touch(px);
}

void ScreenRecorder::DrawSprite(const Sprite* sprite, Rect px, Color tint) {
    Command& c = Add(Command::SpriteRect);
    c.sprite = sprite;
    // The texture and rectangle are copied so that a sprite edited in place compares as different.
    // Replay() hands on the sprite pointer itself.
    if (sprite) {
        c.texture = sprite->texture;
        c.version = VersionOf(sprite->texture);
        c.spriteRect[0] = sprite->rect.x;
        c.spriteRect[1] = sprite->rect.y;
        c.spriteRect[2] = sprite->rect.w;
        c.spriteRect[3] = sprite->rect.h;
    }
    c.px = px;
    c.color = tint;
    Touch(px);
}

void ScreenRecorder::DrawQuad(Vec2 centerPx, Vec2 sizePx, float angleDeg, Color color, const Sprite* sprite) {
    Command& c = Add(Command::Quad);
    c.px = {centerPx, sizePx};
    c.angle = angleDeg;
    c.color = color;
    c.sprite = sprite;
    if (sprite) {
        c.texture = sprite->texture;
        c.version = VersionOf(sprite->texture);
        c.spriteRect[0] = sprite->rect.x;
        c.spriteRect[1] = sprite->rect.y;
        c.spriteRect[2] = sprite->rect.w;
        c.spriteRect[3] = sprite->rect.h;
    }
    // Half the diagonal: a 30 by 40 quad gives 25, so a 50 by 50 box around the centre holds it at
    // every angle.
    float r = 0.5f * std::sqrt(sizePx.x * sizePx.x + sizePx.y * sizePx.y);  // any turn stays inside
    Touch({centerPx - Vec2{r, r}, centerPx + Vec2{r, r}});
}

void ScreenRecorder::DrawTriangles(const Vec2* positionsPx, const Color* colors, const Vec2* uvs,
                                   int vertexCount, const Texture* texture) {
    if (!positionsPx || vertexCount < 3) return;
    Command& c = Add(Command::Triangles);
    c.texture = texture;
    c.version = VersionOf(texture);
    c.first = static_cast<int32_t>(points_.size());
    c.count = vertexCount;
    // Tells Replay() which optional arrays were given, since an index of 0 is also a valid start.
    c.flags = (colors ? 1 : 0) | (uvs ? 2 : 0);
    c.colorFirst = static_cast<int32_t>(colors_.size());
    Rect box{positionsPx[0], positionsPx[0]};
    for (int i = 0; i < vertexCount; ++i) {
        const Vec2 p = positionsPx[i];
        points_.push_back(p);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    // The uvs go right behind the positions. With first 10 and count 6, positions fill 10 to 15
    // and uvs 16 to 21.
    if (uvs) points_.insert(points_.end(), uvs, uvs + vertexCount);
    if (colors) colors_.insert(colors_.end(), colors, colors + vertexCount);
    Touch(box);
}

void ScreenRecorder::DrawText(std::string_view text, Vec2 px, float sizePx, Color color, Vec2 pivot) {
    if (text.empty()) return;
    Command& c = Add(Command::Text);
    c.first = static_cast<int32_t>(chars_.size());
    c.count = static_cast<int32_t>(text.size());
    // The characters are copied, so the caller's string need not outlive this call.
    chars_.append(text);
    c.px = {px, pivot};
    c.size = sizePx;
    c.color = color;
    Vec2 box = MeasureText(text, sizePx);
    // With pivot {0.5, 0.5}, a 100 by 20 box at (200, 100) starts at (150, 90). At size 20 the
    // margin is 5, so (145, 85) to (255, 115) is touched.
    Vec2 topLeft{px.x - pivot.x * box.x, px.y - pivot.y * box.y};
    Vec2 margin = Vec2{sizePx, sizePx} * TEXT_MARGIN;
    Touch({topLeft - margin, topLeft + box + margin});
}

Vec2 ScreenRecorder::MeasureText(std::string_view text, float sizePx) {
    return measure_ ? measure_->MeasureText(text, sizePx) : Vec2{};
}

// The rectangle is copied, so a temporary may be passed. clip_ mirrors the state for Touch(),
// while the command repeats it on replay.
void ScreenRecorder::SetClipRect(const Rect* px) {
    Command& c = Add(px ? Command::Clip : Command::NoClip);
    isClipped_ = px != nullptr;
    if (px) {
        c.px = *px;
        clip_ = *px;
    }
}

void ScreenRecorder::SetBlendMode(BlendMode mode) {
    Command& c = Add(Command::Blend);
    c.flags = static_cast<int32_t>(mode);
}

bool ScreenRecorder::operator==(const ScreenRecorder& o) const {
    if (width_ != o.width_ || height_ != o.height_ || commands_.size() != o.commands_.size() ||
        points_.size() != o.points_.size() || colors_.size() != o.colors_.size() || chars_ != o.chars_)
        return false;
    // Needs equal lengths, which the test above ensures. Empty lists are skipped because their
    // data() may be null. Comparing bytes is stricter than comparing values: 0.0 and -0.0 count as
    // different.
    auto same = [](const auto& a, const auto& b) {
        return a.empty() || std::memcmp(a.data(), b.data(), sizeof(a[0]) * a.size()) == 0;
    };
    return same(commands_, o.commands_) && same(points_, o.points_) && same(colors_, o.colors_);
}

// `ctx` must not be this recorder, as its draws would grow commands_ during the walk.
void ScreenRecorder::Replay(ScreenContext& ctx) const {
    for (const Command& c : commands_) {
        switch (c.kind) {
            case Command::Fill:
                ctx.FillRect(c.px, c.color);
                break;
            case Command::TextureRect:
                ctx.DrawTexture(c.texture, c.px, c.color);
                break;
            case Command::SpriteRect:
                ctx.DrawSprite(c.sprite, c.px, c.color);
                break;
            case Command::Quad:
                ctx.DrawQuad(c.px.min, c.px.max, c.angle, c.color, c.sprite);
                break;
            case Command::Triangles: {
                const Vec2* pos = &points_[static_cast<size_t>(c.first)];
                const Vec2* uvs = (c.flags & 2) ? pos + c.count : nullptr;
                const Color* colors = (c.flags & 1) ? &colors_[static_cast<size_t>(c.colorFirst)] : nullptr;
                ctx.DrawTriangles(pos, colors, uvs, c.count, c.texture);
                break;
            }
            case Command::Text:
                ctx.DrawText(std::string_view(chars_).substr(static_cast<size_t>(c.first),
                                                             static_cast<size_t>(c.count)),
                             c.px.min, c.size, c.color, c.px.max);
                break;
            case Command::Clip:
                ctx.SetClipRect(&c.px);
                break;
            case Command::NoClip:
                ctx.SetClipRect(nullptr);
                break;
            case Command::Blend:
                ctx.SetBlendMode(static_cast<BlendMode>(c.flags));
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
