#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

namespace {
constexpr float EDGE_EPS = 1e-3f;   // pixels
constexpr float TEXEL_EPS = 1e-2f;  // texels: a cut between texels, not through one

bool Near(float a, float b, float eps) {
    return std::fabs(a - b) <= eps;
}
// The target pixels the triangle rasteriser covers: it cuts its corners to whole pixels.
void PixelSpan(float lo, float hi, int& start, int& count) {
    start = static_cast<int>(lo);
    count = static_cast<int>(hi) - start;
}
// A texel span from two texture coordinates: false unless it starts and ends on texel edges.
bool TexelSpan(float a, float b, int size, int& start, int& count) {
    float lo = std::min(a, b) * static_cast<float>(size), hi = std::max(a, b) * static_cast<float>(size);
    float rlo = std::round(lo), rhi = std::round(hi);
    if (!Near(lo, rlo, TEXEL_EPS) || !Near(hi, rhi, TEXEL_EPS) || rhi <= rlo) return false;
    start = static_cast<int>(rlo);
    count = static_cast<int>(rhi - rlo);
    return true;
}
}  // namespace

bool Painter::TryCopy(const DeviceVertex v[4], const Texture* texture) {
    if (blend_ == BlendMode::Multiply) return false;  // keep the one rarely used mode on one path
    for (int i = 1; i < 4; ++i)
        if (v[i].r != v[0].r || v[i].g != v[0].g || v[i].b != v[0].b || v[i].a != v[0].a) return false;
    float x0 = std::min(std::min(v[0].x, v[1].x), std::min(v[2].x, v[3].x));
    float x1 = std::max(std::max(v[0].x, v[1].x), std::max(v[2].x, v[3].x));
    float y0 = std::min(std::min(v[0].y, v[1].y), std::min(v[2].y, v[3].y));
    float y1 = std::max(std::max(v[0].y, v[1].y), std::max(v[2].y, v[3].y));
    if (x1 - x0 <= EDGE_EPS || y1 - y0 <= EDGE_EPS) return false;
    // Every corner on the rectangle's corners, each corner once; u follows x alone and v follows y alone.
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    int seen = 0;
    for (int i = 0; i < 4; ++i) {
        bool left = Near(v[i].x, x0, EDGE_EPS), right = Near(v[i].x, x1, EDGE_EPS);
        bool top = Near(v[i].y, y0, EDGE_EPS), bottom = Near(v[i].y, y1, EDGE_EPS);
        if (left == right || top == bottom) return false;
        int bit = (right ? 1 : 0) | (bottom ? 2 : 0);
        if (seen & (1 << bit)) return false;
        seen |= 1 << bit;
        (right ? uRight : uLeft) = v[i].u;
        (bottom ? vBottom : vTop) = v[i].v;
    }
    for (int i = 0; i < 4; ++i) {
        bool right = Near(v[i].x, x1, EDGE_EPS), bottom = Near(v[i].y, y1, EDGE_EPS);
        if (texture && (v[i].u != (right ? uRight : uLeft) || v[i].v != (bottom ? vBottom : vTop)))
            return false;
    }
    RectInt dst;
    PixelSpan(x0, x1, dst.x, dst.w);
    PixelSpan(y0, y1, dst.y, dst.h);
    uint32_t rgba = uint32_t(v[0].r) << 24 | uint32_t(v[0].g) << 16 | uint32_t(v[0].b) << 8 | v[0].a;
    if (!texture) {
        device_->Fill(dst, rgba, blend_);
        return true;
    }
    RectInt src;
    if (!TexelSpan(uLeft, uRight, texture->width(), src.x, src.w) ||
        !TexelSpan(vTop, vBottom, texture->height(), src.y, src.h))
        return false;
    // Only texel for pixel: a scaled copy, even by one pixel, makes the software renderer build a
    // scaled picture per copy (thousands of allocations a frame, megabytes for a stretched backdrop),
    // which costs more than the triangles it replaces.
    if (dst.w != src.w || dst.h != src.h) return false;
    device_->Copy(texture, src, dst, uRight < uLeft, vBottom < vTop, rgba, blend_);
    return true;
}

void Painter::Quad(const Vec2 corners[4], const Vec2 uvs[4], Color color, const Texture* texture) {
    if (!device_) return;
    uint32_t rgba = color.ToRgba8();
    if ((rgba & 0xFFu) == 0 && blend_ != BlendMode::Multiply) return;  // fully transparent
    DeviceVertex v[4];
    for (int i = 0; i < 4; ++i) Put(v[i], Map(corners[i]), rgba, uvs ? uvs[i] : Vec2{});
    if ((uvs || !texture) && TryCopy(v, texture)) return;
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
    // Upright rectangles laid as two triangles (a, b, c, a, c, d), as nine-slices are, go as copies;
    // the rest stays geometry, in order.
    int pending = 0;  // start of the vertices not sent yet
    for (int i = 0; i + 6 <= count; i += 3) {
        const DeviceVertex* t = &vertices_[static_cast<size_t>(i)];
        auto same = [](const DeviceVertex& a, const DeviceVertex& b) {
            return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v;
        };
        if (!same(t[0], t[3]) || !same(t[2], t[4])) continue;
        const DeviceVertex quad[4] = {t[0], t[1], t[2], t[5]};
        if (i > pending) {
            // The draws before keep their place: send them first (the copy flushes the batch after them).
            device_->Draw(&vertices_[static_cast<size_t>(pending)], i - pending, indices_.data(), i - pending,
                          texture, blend_);
        }
        if (TryCopy(quad, texture)) {
            pending = i + 6;
            i += 3;
        } else {
            pending = i;
        }
    }
    if (count > pending)
        device_->Draw(&vertices_[static_cast<size_t>(pending)], count - pending, indices_.data(),
                      count - pending, texture, blend_);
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
