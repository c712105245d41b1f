/*
 * Draws through an SDL renderer, holding geometry back in one batch while texture and blend mode
 * stay the same. Draw resolves a Texture to its cached SDL texture and appends to the batch;
 * copies, fills, clears, target and clip changes and read-backs flush that batch first, so the
 * picture comes out in call order. Uploads are keyed by Texture address, refreshed when version,
 * size or pixel buffer changes, and dropped in EndFrame after lying unused. A layer is drawn into
 * as a target, then goes through FinishLayer and ComposeLayer in that order.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draw copies DeviceVertex arrays byte for byte into SDL_Vertex storage, so size and field offsets
// must agree. A change to either layout has to stop the build here rather than scramble positions,
// colours or texture coordinates.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DeviceVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DeviceVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DeviceVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
// An upload last used in frame 10 survives EndFrame of frame 130, as 130 - 10 is not above 120,
// and is destroyed in frame 131.
constexpr long EVICT_AFTER_FRAMES = 120;
// Checked before a draw is appended: 65000 vertices held plus 1000 new ones exceed 65536, so the
// batch goes out first. A single draw larger than the limit is still sent whole, as a batch of its
// own.
constexpr size_t MAX_BATCH_VERTICES = 1 << 16;

SDL_BlendMode ToSdl(BlendMode m) {
    switch (m) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

struct Upload {
    SDL_Texture* texture = nullptr;
    unsigned version = 0;
    int width = 0, height = 0;
    const uint8_t* pixels = nullptr;  // a different buffer means a different picture at a reused address
    FilterMode filter = FilterMode::Bilinear;
    long lastUsed = 0;
    // Mirrored copies for flipped rectangle copies (x, y, both), made on first use: the software renderer
    // builds a temporary picture for every flipped copy, a plain copy of a mirrored picture needs none.
    SDL_Texture* mirrored[3] = {nullptr, nullptr, nullptr};
    unsigned mirroredVersion[3] = {0, 0, 0};
    // The mirrored pointers are reset because Mirrored creates a copy only where it finds null.
    // texture keeps its old value, so the caller must erase the entry or assign a new texture at
    // once.
    void DestroyAll() {
        SDL_DestroyTexture(texture);
        for (SDL_Texture*& m : mirrored) {
            if (m) SDL_DestroyTexture(m);
            m = nullptr;
        }
    }
};

// A software renderer has no blend mode for colours already multiplied by alpha: there a layer is read
// back once after drawing, divided by its alpha and composed with plain alpha blending.
struct LayerCopy {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};
}  // namespace

struct RenderDevice::Impl {
    RenderDevice* self = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<const Texture*, Upload> uploads;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* batchTexture = nullptr;
    BlendMode batchBlend = BlendMode::Alpha;
    RenderTexture* target = nullptr;
    std::vector<RenderTexture*> targets;  // render textures with a device side made here
    std::unordered_map<const RenderTexture*, LayerCopy> layerCopies;
    std::vector<uint8_t> mirrorPixels;
    int premultipliedState = 0;  // 0 unknown, 1 the renderer blends premultiplied colours, -1 it cannot
    SDL_BlendMode premultiplied = SDL_BLENDMODE_INVALID;
    int drawCalls = 0, copies = 0, uploadCount = 0;
    long frame = 0;

    SDL_Texture* Resolve(const Texture* tex);
    // The upload of `tex` mirrored as `flip` says (1 x, 2 y, 3 both); Resolve(tex) first.
    SDL_Texture* Mirrored(const Texture* tex, int flip);
    bool BlendsPremultiplied(SDL_Texture* probe);
    SDL_Texture* TargetTexture(RenderTexture& rt);
    void Flush();
    std::unique_ptr<Texture> Read(int w, int h);
};

RenderDevice::RenderDevice(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
    impl_->self = this;
    impl_->renderer = renderer;
    impl_->vertices.reserve(4096);
    impl_->indices.reserve(6144);
}

RenderDevice::~RenderDevice() {
    // The current renderer must let go of this device before the textures are destroyed, or it
    // would keep a pointer to a dead object.
    if (Renderer* r = Renderer::Current(); r && r->device() == this) r->SetDevice(nullptr);
    for (auto& [tex, up] : impl_->uploads) up.DestroyAll();
    for (auto& [rt, copy] : impl_->layerCopies)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    // Render textures may outlive the device. Clearing device_ keeps their destructors from
    // calling Release on it later.
    for (RenderTexture* rt : impl_->targets) {
        if (rt->texture_) SDL_DestroyTexture(rt->texture_);
        rt->texture_ = nullptr;
        rt->device_ = nullptr;
    }
}

bool RenderDevice::valid() const {
    return impl_->renderer != nullptr;
}
SDL_Renderer* RenderDevice::sdlRenderer() const {
    return impl_->renderer;
}

void RenderDevice::BeginFrame() {
    impl_->drawCalls = 0;
    impl_->copies = 0;
    impl_->uploadCount = 0;
    ++impl_->frame;
}

void RenderDevice::EndFrame() {
    Flush();
    for (auto it = impl_->uploads.begin(); it != impl_->uploads.end();) {
        if (impl_->frame - it->second.lastUsed > EVICT_AFTER_FRAMES) {
            it->second.DestroyAll();
            it = impl_->uploads.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns the SDL texture for tex, created or refreshed if needed, or null when tex is null, has
// no area or gets no SDL texture. It may flush, so Draw calls it before adding its own vertices.
SDL_Texture* RenderDevice::Impl::Resolve(const Texture* tex) {
    if (!tex || tex->width() <= 0 || tex->height() <= 0) return nullptr;
    Upload& up = uploads[tex];
    up.lastUsed = frame;
    bool sameShape = up.texture && up.width == tex->width() && up.height == tex->height();
    if (!sameShape || up.version != tex->version() || up.pixels != tex->data().data()) {
        Flush();  // draws already batched must see the old texels
        if (!sameShape) {
            if (up.texture) up.DestroyAll();
            up.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           tex->width(), tex->height());
            if (!up.texture) {
                Log::Warning(std::string("cannot create a texture: ") + SDL_GetError());
                uploads.erase(tex);
                return nullptr;
            }
            up.width = tex->width();
            up.height = tex->height();
            // Set to the opposite of the wanted filter so that the check further down must fire
            // for a new texture: a Point picture gets Bilinear here, differs, and is then switched
            // to nearest scaling.
            up.filter = tex->filterMode == FilterMode::Point ? FilterMode::Bilinear : FilterMode::Point;
        }
        SDL_UpdateTexture(up.texture, nullptr, tex->data().data(), tex->width() * 4);
        up.version = tex->version();
        up.pixels = tex->data().data();
        ++uploadCount;
    }
    if (up.filter != tex->filterMode) {
        Flush();
        SDL_SetTextureScaleMode(
            up.texture, tex->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        up.filter = tex->filterMode;
    }
    return up.texture;
}

SDL_Texture* RenderDevice::Impl::Mirrored(const Texture* tex, int flip) {
    auto it = uploads.find(tex);
    if (it == uploads.end() || flip < 1 || flip > 3) return nullptr;
    Upload& up = it->second;
    SDL_Texture*& m = up.mirrored[flip - 1];
    if (!m) {
        m = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, up.width,
                              up.height);
        if (!m) return nullptr;
        // One off the upload's version, so the comparison below fails and the new texture gets
        // filled. At version 0 the unsigned subtraction wraps to the largest value, which still
        // differs.
        up.mirroredVersion[flip - 1] = up.version - 1;
    }
    if (up.mirroredVersion[flip - 1] != up.version) {
        const size_t w = static_cast<size_t>(up.width), h = static_cast<size_t>(up.height);
        const uint8_t* src = tex->data().data();
        mirrorPixels.resize(w * h * 4);
        for (size_t y = 0; y < h; ++y) {
            const size_t sy = (flip & 2) ? h - 1 - y : y;
            for (size_t x = 0; x < w; ++x) {
                const size_t sx = (flip & 1) ? w - 1 - x : x;
                std::memcpy(&mirrorPixels[(y * w + x) * 4], &src[(sy * w + sx) * 4], 4);
            }
        }
        SDL_UpdateTexture(m, nullptr, mirrorPixels.data(), up.width * 4);
        up.mirroredVersion[flip - 1] = up.version;
        ++uploadCount;
    }
    SDL_SetTextureScaleMode(m, up.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return m;
}

// Sends the batch as one SDL_RenderGeometry call and empties it. Vertices can be present without
// indices, when Draw rejected all of the indices, and are then thrown away.
void RenderDevice::Impl::Flush() {
    if (indices.empty() || !renderer) {
        vertices.clear();
        indices.clear();
        return;
    }
    SDL_BlendMode mode = ToSdl(batchBlend);
    // SDL takes the blend mode from the texture when there is one and from the renderer's draw
    // state otherwise. It is set again for each batch because Copy, Fill and ClearRect change the
    // same state.
    if (batchTexture)
        SDL_SetTextureBlendMode(batchTexture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    ++drawCalls;
    vertices.clear();
    indices.clear();
}

// Appends triangles to the batch. One non-finite or far-off vertex rejects the whole draw, and so
// does a texture that cannot be resolved; nothing has been added to the batch at that point.
void RenderDevice::Draw(const DeviceVertex* v, int vertexCount, const int* idx, int indexCount,
                        const Texture* tex, BlendMode blend) {
    Impl& d = *impl_;
    if (!d.renderer || vertexCount <= 0 || indexCount <= 0) return;
    // A broken transform must not reach the rasteriser (it converts to integers).
    for (int i = 0; i < vertexCount; ++i)
        if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y) || std::fabs(v[i].x) > 1e7f ||
            std::fabs(v[i].y) > 1e7f)
            return;
    SDL_Texture* sdlTex = tex ? d.Resolve(tex) : nullptr;
    if (tex && !sdlTex) return;
    if (sdlTex != d.batchTexture || blend != d.batchBlend ||
        d.vertices.size() + static_cast<size_t>(vertexCount) > MAX_BATCH_VERTICES) {
        d.Flush();
        d.batchTexture = sdlTex;
        d.batchBlend = blend;
    }
    // Indices arrive relative to v and are shifted by the vertices already held: with 100 in the
    // batch, index 2 becomes 102.
    int base = static_cast<int>(d.vertices.size());
    d.vertices.resize(d.vertices.size() + static_cast<size_t>(vertexCount));
    std::memcpy(&d.vertices[static_cast<size_t>(base)], v,
                sizeof(DeviceVertex) * static_cast<size_t>(vertexCount));
    for (int i = 0; i < indexCount; ++i) {
        int k = idx[i];
        if (k < 0 || k >= vertexCount) continue;  // ignore bad indices rather than read outside
        d.indices.push_back(base + k);
    }
    // Keep whole triangles even if a bad index was dropped.
    d.indices.resize(d.indices.size() - (d.indices.size() % 3));
}

void RenderDevice::Flush() {
    impl_->Flush();
}

void RenderDevice::Copy(const Texture* tex, const RectInt& src, const RectInt& dst, bool flipX, bool flipY,
                        uint32_t rgba, BlendMode blend) {
    Impl& d = *impl_;
    if (!d.renderer || dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
    SDL_Texture* sdlTex = d.Resolve(tex);
    if (!sdlTex) return;
    d.Flush();
    SDL_Rect s{src.x, src.y, src.w, src.h}, r{dst.x, dst.y, dst.w, dst.h};
    const int flip = (flipX ? 1 : 0) | (flipY ? 2 : 0);
    SDL_Texture* mirrored = flip ? d.Mirrored(tex, flip) : nullptr;
    if (mirrored) {
        // The source rectangle moves with the mirrored picture: in a texture 10 wide, x = 2 and w
        // = 3 become x = 5, where columns 5 to 7 hold the original columns 4, 3 and 2.
        if (flipX) s.x = tex->width() - src.x - src.w;
        if (flipY) s.y = tex->height() - src.y - src.h;
        sdlTex = mirrored;
    }
    // rgba holds red in the top byte and alpha in the lowest: 0xFF8000C0 gives red 255, green 128,
    // blue 0 and alpha 192.
    SDL_SetTextureColorMod(sdlTex, uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8));
    SDL_SetTextureAlphaMod(sdlTex, uint8_t(rgba));
    SDL_SetTextureBlendMode(sdlTex, ToSdl(blend));
    if (flip && !mirrored)
        SDL_RenderCopyEx(d.renderer, sdlTex, &s, &r, 0, nullptr,
                         static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                       (flipY ? SDL_FLIP_VERTICAL : 0)));
    else
        SDL_RenderCopy(d.renderer, sdlTex, &s, &r);
    // Geometry takes its colour from the vertices alone.
    SDL_SetTextureColorMod(sdlTex, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTex, 255);
    ++d.copies;
}

void RenderDevice::Fill(const RectInt& dst, uint32_t rgba, BlendMode blend) {
    Impl& d = *impl_;
    if (!d.renderer || dst.w <= 0 || dst.h <= 0) return;
    d.Flush();
    SDL_SetRenderDrawBlendMode(d.renderer, ToSdl(blend));
    SDL_SetRenderDrawColor(d.renderer, uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8),
                           uint8_t(rgba));
    SDL_Rect r{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRect(d.renderer, &r);
    ++d.copies;
}

// Makes the device side on first use, when device_ is still null, and records it in targets for
// the destructor. SetTarget calls this after flushing and after ruling out a texture that belongs
// to another device.
SDL_Texture* RenderDevice::Impl::TargetTexture(RenderTexture& rt) {
    if (rt.device_ == nullptr) {
        rt.texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                        rt.width(), rt.height());
        if (!rt.texture_) {
            Log::Warning(std::string("cannot create a render texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(rt.texture_, SDL_BLENDMODE_BLEND);
        rt.device_ = self;
        targets.push_back(&rt);
        // Starts transparent, like a new picture.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, rt.texture_);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetRenderTarget(renderer, previous);
    }
    return rt.texture_;
}

// Flushes to the old target before switching. A texture bound to another device, or one that
// cannot be created, selects the screen instead, and target() then reports null. Clipping ends
// with the switch, so SetClip has to follow SetTarget.
void RenderDevice::SetTarget(RenderTexture* target) {
    Impl& d = *impl_;
    if (!d.renderer) return;
    d.Flush();
    SDL_Texture* tex = nullptr;
    if (target) {
        if (target->device_ && target->device_ != this) {
            Log::Warning("a render texture is bound to another device");
            target = nullptr;
        } else {
            tex = d.TargetTexture(*target);
            if (!tex) target = nullptr;
        }
    }
    SDL_SetRenderTarget(d.renderer, tex);
    SDL_RenderSetClipRect(d.renderer, nullptr);
    d.target = target;
}

RenderTexture* RenderDevice::target() const {
    return impl_->target;
}

int RenderDevice::screenWidth() const {
    int w = 0, h = 0;
    if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return w;
}

int RenderDevice::screenHeight() const {
    int w = 0, h = 0;
    if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return h;
}

int RenderDevice::targetWidth() const {
    return impl_->target ? impl_->target->width() : screenWidth();
}
int RenderDevice::targetHeight() const {
    return impl_->target ? impl_->target->height() : screenHeight();
}

void RenderDevice::Clear(Color c) {
    Impl& d = *impl_;
    if (!d.renderer) return;
    d.Flush();
    uint32_t rgba = c.ToRgba8();
    SDL_SetRenderDrawColor(d.renderer, uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8),
                           uint8_t(rgba));
    SDL_RenderClear(d.renderer);
}

void RenderDevice::SetClip(const RectInt* px) {
    Impl& d = *impl_;
    if (!d.renderer) return;
    d.Flush();
    if (!px) {
        SDL_RenderSetClipRect(d.renderer, nullptr);
        return;
    }
    SDL_Rect r{px->x, px->y, std::max(px->w, 0), std::max(px->h, 0)};
    SDL_RenderSetClipRect(d.renderer, &r);
}

// Asks once whether the renderer accepts out = source + destination * (1 - source alpha) and
// remembers the answer. Half-covered white is stored in a layer as 128 with alpha 128; over white
// this formula gives 128 + 127 = 255, while plain alpha blending would multiply by alpha again and
// give about 191.
bool RenderDevice::Impl::BlendsPremultiplied(SDL_Texture* probe) {
    if (premultipliedState == 0) {
        premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        premultipliedState = SDL_SetTextureBlendMode(probe, premultiplied) == 0 ? 1 : -1;
        SDL_SetTextureBlendMode(probe, SDL_BLENDMODE_BLEND);
    }
    return premultipliedState > 0;
}

namespace {
// `area` within a w x h picture; false when nothing is left.
bool ClampArea(const RectInt& area, int w, int h, SDL_Rect& out) {
    // Edges are clamped, not origin and size: x = -5 with w = 20 becomes x = 0 with w = 15. An
    // area wholly outside yields a zero or negative size, hence the test.
    int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
    int x1 = std::min(area.x + area.w, w), y1 = std::min(area.y + area.h, h);
    out = {x0, y0, x1 - x0, y1 - y0};
    return out.w > 0 && out.h > 0;
}
}  // namespace

// Does real work only where premultiplied blending is unavailable: it reads the area back, divides
// colours by alpha and keeps the result in layerCopies for ComposeLayer. Call it after the layer's
// last draw and before composing, since later draws into the layer do not show in the copy.
void RenderDevice::FinishLayer(RenderTexture& layer, const RectInt& area) {
    Impl& d = *impl_;
    if (!d.renderer || layer.device_ != this || !layer.texture_) return;
    d.Flush();
    SDL_Rect r;
    if (d.BlendsPremultiplied(layer.texture_) || !ClampArea(area, layer.width(), layer.height(), r)) return;
    LayerCopy& copy = d.layerCopies[&layer];
    if (!copy.texture || copy.width != layer.width() || copy.height != layer.height()) {
        if (copy.texture) SDL_DestroyTexture(copy.texture);
        copy.texture = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         layer.width(), layer.height());
        if (!copy.texture) {
            Log::Warning(std::string("cannot create a texture: ") + SDL_GetError());
            d.layerCopies.erase(&layer);
            return;
        }
        SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
        copy.width = layer.width();
        copy.height = layer.height();
    }
    copy.pixels.resize(static_cast<size_t>(r.w) * static_cast<size_t>(r.h) * 4);
    SDL_Texture* previous = SDL_GetRenderTarget(d.renderer);
    // SDL reads pixels from the current target, so the layer becomes the target for the read, and
    // the caller's target comes back even if the read fails.
    SDL_SetRenderTarget(d.renderer, layer.texture_);
    int failed = SDL_RenderReadPixels(d.renderer, &r, SDL_PIXELFORMAT_RGBA32, copy.pixels.data(), r.w * 4);
    SDL_SetRenderTarget(d.renderer, previous);
    if (failed) {
        Log::Warning(std::string("cannot read a layer back: ") + SDL_GetError());
        return;
    }
    for (size_t i = 0; i < copy.pixels.size(); i += 4) {
        uint8_t* p = &copy.pixels[i];
        unsigned a = p[3];
        if (a == 255) continue;
        if (a == 0) {
            p[0] = p[1] = p[2] = 0;
            continue;
        }
        // Rounded division: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap matters when a
        // colour exceeds its alpha, as 130 at alpha 128 would give 259.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255u, (p[c] * 255u + a / 2) / a));
    }
    // Only the area is refreshed, so ComposeLayer should not ask for more than FinishLayer was
    // given.
    SDL_UpdateTexture(copy.texture, &r, copy.pixels.data(), r.w * 4);
}

// Draws the area at the same position in the target, from the layer itself or, on a renderer
// without premultiplied blending, from the copy FinishLayer made. In the second case a layer
// without such a copy draws nothing.
void RenderDevice::ComposeLayer(RenderTexture& layer, const RectInt& area) {
    Impl& d = *impl_;
    if (!d.renderer || layer.device_ != this || !layer.texture_) return;
    SDL_Rect r;
    if (!ClampArea(area, layer.width(), layer.height(), r)) return;
    d.Flush();
    if (d.BlendsPremultiplied(layer.texture_)) {
        SDL_SetTextureBlendMode(layer.texture_, d.premultiplied);
        SDL_RenderCopy(d.renderer, layer.texture_, &r, &r);
        SDL_SetTextureBlendMode(layer.texture_, SDL_BLENDMODE_BLEND);
    } else {
        auto it = d.layerCopies.find(&layer);
        if (it == d.layerCopies.end() || !it->second.texture) return;
        SDL_RenderCopy(d.renderer, it->second.texture, &r, &r);
    }
    ++d.copies;
}

void RenderDevice::CopyLayer(RenderTexture& layer, const RectInt* area) {
    Impl& d = *impl_;
    if (!d.renderer || layer.device_ != this || !layer.texture_) return;
    SDL_Rect r;
    if (area && !ClampArea(*area, layer.width(), layer.height(), r)) return;
    d.Flush();
    // Blending is off for this one copy so that transparent texels overwrite too; alpha blending
    // is the layer's resting mode and is restored.
    SDL_SetTextureBlendMode(layer.texture_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(d.renderer, layer.texture_, area ? &r : nullptr, area ? &r : nullptr);
    SDL_SetTextureBlendMode(layer.texture_, SDL_BLENDMODE_BLEND);
    ++d.copies;
}

void RenderDevice::ClearRect(const RectInt& px, Color c) {
    Impl& d = *impl_;
    if (!d.renderer || px.w <= 0 || px.h <= 0) return;
    d.Flush();
    uint32_t rgba = c.ToRgba8();
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(d.renderer, uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8),
                           uint8_t(rgba));
    SDL_Rect r{px.x, px.y, px.w, px.h};
    SDL_RenderFillRect(d.renderer, &r);
    ++d.copies;
}

// w and h must be the size of the current target, because the null rectangle reads all of it into
// a buffer made for w * h texels. A failed read is logged and the texture is returned regardless.
std::unique_ptr<Texture> RenderDevice::Impl::Read(int w, int h) {
    auto tex = std::make_unique<Texture>(w, h);
    if (renderer && w > 0 && h > 0 &&
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, tex->mutableData().data(), w * 4) !=
            0)
        Log::Warning(std::string("cannot read pixels back: ") + SDL_GetError());
    return tex;
}

std::unique_ptr<Texture> RenderDevice::ReadPixels() {
    Flush();
    return impl_->Read(targetWidth(), targetHeight());
}

std::unique_ptr<Texture> RenderDevice::ReadPixels(RenderTexture& rt) {
    Impl& d = *impl_;
    if (!d.renderer || rt.device_ != this || !rt.texture_)
        return std::make_unique<Texture>(rt.width(), rt.height());
    d.Flush();
    SDL_Texture* previous = SDL_GetRenderTarget(d.renderer);
    SDL_SetRenderTarget(d.renderer, rt.texture_);
    auto tex = d.Read(rt.width(), rt.height());
    SDL_SetRenderTarget(d.renderer, previous);
    return tex;
}

void RenderDevice::Present() {
    if (!impl_->renderer) return;
    Flush();
    SDL_RenderPresent(impl_->renderer);
}

// Must run while the address still stands for this texture, as the map is keyed by it. Pending
// geometry that uses the upload is drawn before the upload is destroyed.
void RenderDevice::Forget(const Texture* texture) {
    auto it = impl_->uploads.find(texture);
    if (it == impl_->uploads.end()) return;
    if (impl_->batchTexture == it->second.texture) {
        Flush();
        impl_->batchTexture = nullptr;
    }
    it->second.DestroyAll();
    impl_->uploads.erase(it);
}

void RenderDevice::Release(RenderTexture& rt) {
    Impl& d = *impl_;
    if (rt.device_ != this) return;
    // SetTarget flushes and selects the screen while the SDL texture still exists, so this comes
    // before the destruction.
    if (d.target == &rt) SetTarget(nullptr);
    if (d.batchTexture == rt.texture_) d.batchTexture = nullptr;
    if (rt.texture_) SDL_DestroyTexture(rt.texture_);
    rt.texture_ = nullptr;
    rt.device_ = nullptr;
    if (auto it = d.layerCopies.find(&rt); it != d.layerCopies.end()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        d.layerCopies.erase(it);
    }
    // The device's destructor writes into the entries of targets, so a freed render texture must
    // not stay listed.
    d.targets.erase(std::remove(d.targets.begin(), d.targets.end(), &rt), d.targets.end());
}

int RenderDevice::drawCalls() const {
    return impl_->drawCalls;
}
int RenderDevice::copies() const {
    return impl_->copies;
}
int RenderDevice::uploads() const {
    return impl_->uploadCount;
}
int RenderDevice::cachedTextures() const {
    return static_cast<int>(impl_->uploads.size());
}

}  // namespace engine
