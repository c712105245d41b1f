#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/Texture.h"

namespace engine {

Painter::Painter() {
    vertices_.reserve(1024);
    indices_.reserve(1536);
}

void Painter::Begin(RenderDevice* device, const Affine& toPixel) {
    device_ = device;
    toPixel_ = toPixel;
    blend_ = BlendMode::Alpha;
}

Vec2 Painter::Map(Vec2 p) const {
    const auto& m = toPixel_.m;
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][3], m[1][0] * p.x + m[1][1] * p.y + m[1][3]};
}

void Painter::Put(DeviceVertex& v, Vec2 px, uint32_t rgba, Vec2 uv) {
    v.x = px.x;
    v.y = px.y;
    v.r = static_cast<uint8_t>(rgba >> 24);
    v.g = static_cast<uint8_t>(rgba >> 16);
    v.b = static_cast<uint8_t>(rgba >> 8);
    v.a = static_cast<uint8_t>(rgba);
    v.u = uv.x;
    v.v = uv.y;
}

void Painter::Quad(const Vec2 corners[4], const Vec2 uvs[4], Color color, const Texture* texture) {
    if (!device_) return;
    uint32_t rgba = color.ToRgba8();
    if ((rgba & 0xFFu) == 0 && blend_ != BlendMode::Multiply) return;  // fully transparent
    DeviceVertex v[4];
    for (int i = 0; i < 4; ++i) Put(v[i], Map(corners[i]), rgba, uvs ? uvs[i] : Vec2{});
    static constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
    device_->Draw(v, 4, QUAD, 6, texture, blend_);
}

void Painter::SpriteQuad(const Sprite* sprite, const Vec2 corners[4], Color color) {
    const Texture* tex = sprite ? sprite->texture : nullptr;
    if (!tex || tex->width() <= 0 || tex->height() <= 0) {
        Quad(corners, nullptr, color, nullptr);
        return;
    }
    // Sprite rectangles count rows from the bottom; device uvs from the top.
    float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    const RectInt& r = sprite->rect;
    float u0 = static_cast<float>(r.x) / w, u1 = static_cast<float>(r.x + r.w) / w;
    float vTop = static_cast<float>(tex->height() - r.y - r.h) / h,
          vBottom = static_cast<float>(tex->height() - r.y) / h;
    const Vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    Quad(corners, uvs, color, tex);
}

void Painter::Triangles(const Vec2* positions, const Color* colors, const Vec2* uvs, int count,
                        const Texture* texture, bool flipV) {
    if (!device_ || !positions || count < 3) return;
    count -= count % 3;
    vertices_.resize(static_cast<size_t>(count));
    indices_.resize(static_cast<size_t>(count));
    uint32_t white = Color::White().ToRgba8();
    for (int i = 0; i < count; ++i) {
        Vec2 uv = uvs ? uvs[i] : Vec2{};
        if (flipV) uv.y = 1.0f - uv.y;
        Put(vertices_[static_cast<size_t>(i)], Map(positions[i]), colors ? colors[i].ToRgba8() : white, uv);
        indices_[static_cast<size_t>(i)] = i;
    }
    device_->Draw(vertices_.data(), count, indices_.data(), count, texture, blend_);
}

void Painter::Strip(const Vec2* points, const float* widths, const Color* colors, int count) {
    if (!device_ || !points || !widths || count < 2) return;
    vertices_.resize(static_cast<size_t>(count) * 2);
    indices_.clear();
    uint32_t white = Color::White().ToRgba8();
    // The normal of the segment from a to b, or none for a degenerate segment.
    auto normalOf = [](Vec2 a, Vec2 b, Vec2& n) {
        Vec2 d = b - a;
        float len = d.Length();
        if (len < 1e-6f) return false;
        n = {-d.y / len, d.x / len};
        return true;
    };
    Vec2 lastNormal{0, 1};
    bool haveNormal = false;
    for (int i = 0; i < count; ++i) {
        Vec2 nPrev{}, nNext{};
        bool hasPrev = i > 0 && normalOf(points[i - 1], points[i], nPrev);
        bool hasNext = i + 1 < count && normalOf(points[i], points[i + 1], nNext);
        Vec2 n;
        float scale = 1;
        if (hasPrev && hasNext) {
            // Mitred joint: the averaged normal, lengthened so the edges stay parallel; limited on sharp
            // turns.
            n = (nPrev + nNext).Normalized();
            float c = Vec2::Dot(n, nPrev);
            if (n.SqrLength() < 0.5f || c < 0.25f) {
                n = nNext;
            } else {
                scale = 1.0f / c;
            }
        } else if (hasPrev) {
            n = nPrev;
        } else if (hasNext) {
            n = nNext;
        } else {
            n = haveNormal ? lastNormal : Vec2{0, 1};
        }
        lastNormal = n;
        haveNormal = true;
        Vec2 off = n * (widths[i] * 0.5f * scale);
        uint32_t rgba = colors ? colors[i].ToRgba8() : white;
        float u = static_cast<float>(i) / static_cast<float>(count - 1);
        Put(vertices_[static_cast<size_t>(i) * 2], Map(points[i] + off), rgba, {u, 0});
        Put(vertices_[static_cast<size_t>(i) * 2 + 1], Map(points[i] - off), rgba, {u, 1});
        if (i > 0) {
            int a = (i - 1) * 2, b = a + 1, c = a + 2, d = a + 3;
            indices_.insert(indices_.end(), {a, b, c, b, d, c});
        }
    }
    device_->Draw(vertices_.data(), count * 2, indices_.data(), static_cast<int>(indices_.size()), nullptr,
                  blend_);
}

}  // namespace engine
