/*
 * Keeps the lists of renderables, cameras and overlays and draws a frame from them. Render clears
 * the screen, sorts the renderables once, lets the cameras draw in order of depth, then puts the
 * overlays on top. A camera's visible renderables go either through its cached layers or straight
 * to the device; a cached overlay is recorded and repainted only when the recording differs.
 * Renderables and cameras hold a back pointer and an index that Add and Remove must keep in step
 * with the lists. Drawing walks sorted copies, because the lists can change meanwhile.
 */
#include "engine/render/Renderer.h"

#include "engine/Time.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/OverlayContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderable.h"
#include "engine/render/ScreenRecorder.h"
#include "engine/render/StillLayerCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/WorldContext.h"

namespace engine {

namespace {
// Set by the constructor, which keeps the earlier renderer in previous_ for the destructor to
// restore.
Renderer* current = nullptr;

// Stable and allocation-free (std::stable_sort takes a buffer); the lists are short.
template <class T, class Less>
void InsertionSort(std::vector<T>& v, Less less) {
    // Swaps only while an element is strictly less than its left neighbour, so equal ones keep
    // their order: depths 1, 0, 1 become 0, 1, 1 with the first 1 still ahead.
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t k = i; k > 0 && less(v[k], v[k - 1]); --k) std::swap(v[k], v[k - 1]);
}
}  // namespace

struct Renderer::Contexts {
    WorldContext world;
    OverlayContext overlay;
};

// A cached overlay's picture and the draws it shows.
struct Renderer::OverlayCache {
    Overlay* overlay = nullptr;
    std::unique_ptr<RenderTexture> picture;
    // next takes this frame's recording and shown is the one painted in picture; they are swapped
    // after a repaint, which reuses both.
    ScreenRecorder shown, next;
    RectInt area;
    bool isValid = false;
};

struct Renderer::CameraLayers {
    const Camera* camera = nullptr;  // only compared
    StillLayerCache cache;
};

namespace {
constexpr long FORGET_LAYERS_AFTER = 600;  // frames a camera drew nothing: its layers go
}  // namespace

Renderer::Renderer() : text_(std::make_unique<TextCache>()), contexts_(std::make_unique<Contexts>()) {
    renderables_.reserve(1024);
    sorted_.reserve(1024);
    drawList_.reserve(1024);
    cameras_.reserve(8);
    cameraOrder_.reserve(8);
    overlays_.reserve(8);
    overlayOrder_.reserve(8);
    previous_ = current;
    current = this;
}

Renderer::~Renderer() {
    // Renderables can outlive the renderer, and their destructors would call Remove on it if
    // renderer_ still pointed here.
    for (Renderable* r : renderables_) {
        r->renderer_ = nullptr;
        r->renderIndex_ = -1;
    }
    for (Camera* c : cameras_) {
        c->renderer_ = nullptr;
        c->cameraIndex_ = -1;
    }
    if (current == this) current = previous_;
}

// Needs a live renderer; Current() is the one that may return null.
Renderer& Renderer::Get() {
    return *current;
}
Renderer* Renderer::Current() {
    return current;
}

void Renderer::SetDevice(RenderDevice* device) {
    device_ = device;
    text_->SetDevice(device);
    if (device_ && device_->valid()) SetScreenSize(device_->screenWidth(), device_->screenHeight());
}

void Renderer::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

void Renderer::SetLayerCaching(bool isOn) {
    // Kept pictures stay: they are compared with what they were drawn with when caching resumes.
    isLayerCaching_ = isOn;
}

void Renderer::Add(Renderable* r) {
    r->renderer_ = this;
    r->renderIndex_ = static_cast<int32_t>(renderables_.size());
    // Grows with each registration and settles ties in SortRenderables, so a renderable that is
    // disabled and enabled again is drawn after its equals, on top of them.
    r->renderSequence_ = nextSequence_++;
    renderables_.push_back(r);
}

void Renderer::Remove(Renderable* r) {
    auto i = static_cast<size_t>(r->renderIndex_);
    if (r->renderer_ != this || i >= renderables_.size()) return;
    // The last entry fills the gap. This changes the list order, which does not matter because
    // sorting uses renderSequence_. r's own index is reset last, since r may itself be that last
    // entry.
    renderables_[i] = renderables_.back();
    renderables_[i]->renderIndex_ = static_cast<int32_t>(i);
    renderables_.pop_back();
    r->renderer_ = nullptr;
    r->renderIndex_ = -1;
}

void Renderer::Add(Camera* c) {
    c->renderer_ = this;
    c->cameraIndex_ = static_cast<int32_t>(cameras_.size());
    c->cameraSequence_ = nextSequence_++;
    cameras_.push_back(c);
}

void Renderer::Remove(Camera* c) {
    auto i = static_cast<size_t>(c->cameraIndex_);
    if (c->renderer_ != this || i >= cameras_.size()) return;
    cameras_.erase(cameras_.begin() + static_cast<std::ptrdiff_t>(i));  // keeps enabling order for main()
    for (size_t k = i; k < cameras_.size(); ++k) cameras_[k]->cameraIndex_ = static_cast<int32_t>(k);
    c->renderer_ = nullptr;
    c->cameraIndex_ = -1;
}

void Renderer::AddOverlay(Overlay* overlay) {
    if (overlay && std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end())
        overlays_.push_back(overlay);
}

void Renderer::RemoveOverlay(Overlay* overlay) {
    auto it = std::find(overlays_.begin(), overlays_.end(), overlay);
    if (it != overlays_.end()) overlays_.erase(it);
    // A hidden overlay's picture goes with it: shown again it draws anew.
    overlayCaches_.erase(std::remove_if(overlayCaches_.begin(), overlayCaches_.end(),
                                        [overlay](const auto& c) { return c->overlay == overlay; }),
                         overlayCaches_.end());
}

void Renderer::SortRenderables() {
    sorted_.assign(renderables_.begin(), renderables_.end());
    // Sequence numbers differ between renderables, so no two compare equal and an unstable sort
    // still gives the same order each frame.
    std::sort(sorted_.begin(), sorted_.end(), [](const Renderable* a, const Renderable* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->renderSequence_ < b->renderSequence_;
    });
}

void Renderer::EnsureRendered() {
    if (isLazy_ && renderedFrame_ != Time::frameCount()) Render();
}

bool Renderer::Render() {
    if (!device_ || !device_->valid()) return false;
    // Marked before drawing starts, so that reading a render texture during this frame, which
    // calls EnsureRendered, does not start a second Render.
    renderedFrame_ = Time::frameCount();
    ++renderCount_;
    stats_ = {};
    device_->BeginFrame();
    SetScreenSize(device_->screenWidth(), device_->screenHeight());
    device_->SetTarget(nullptr);
    device_->Clear(Color::Black());

    SortRenderables();
    cameraOrder_.assign(cameras_.begin(), cameras_.end());
    InsertionSort(cameraOrder_, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* cam : cameraOrder_)
        if (cam->renderer_ == this) RenderCamera(*cam);

    // Layers of cameras that stopped drawing.
    cameraLayers_.erase(std::remove_if(cameraLayers_.begin(), cameraLayers_.end(),
                                       [this](const auto& c) {
                                           // A camera last drawn in render 400 keeps its layers
                                           // through render 1000 and loses them in 1001.
                                           return renderCount_ - c->cache.lastUsed > FORGET_LAYERS_AFTER;
                                       }),
                        cameraLayers_.end());
    device_->SetTarget(nullptr);
    RenderOverlays();
    // The last batch counts as a draw call only once it is flushed, so this precedes reading the
    // counters.
    device_->Flush();
    stats_.drawCalls = device_->drawCalls();
    stats_.copies = device_->copies();
    device_->EndFrame();
    text_->EndFrame();
    return true;
}

void Renderer::RenderCamera(Camera& cam) {
    ++stats_.cameras;
    device_->SetTarget(cam.targetTexture);
    const Rect view = cam.viewRect();
    const uint32_t mask = cam.cullingMask;
    drawList_.clear();
    const Affine toPixel = cam.worldToPixel();
    for (Renderable* r : sorted_) {
        if (r->renderer_ != this) continue;  // disabled while drawing
        // Layer numbers wrap at 32 to keep the shift in range: layer 33 tests bit 1.
        if (!((mask >> (r->gameObject().layer() & 31)) & 1u)) continue;
        if (!r->worldBounds().Overlaps(view)) {
            ++stats_.culled;
            continue;
        }
        r->drawStamp_ = 0;
        if (isLayerCaching_) {
            r->drawStamp_ = r->DrawStamp();
            if (r->drawStamp_ != r->seenStamp_) {
                // The first stamp after 0 is no change: stamps 0, 7, 7, 9 over four renders set
                // changedAt_ only in the fourth. A second camera in the same render normally finds
                // the stamp already seen.
                if (r->seenStamp_) r->changedAt_ = renderCount_;
                r->seenStamp_ = r->drawStamp_;
            }
        }
        drawList_.push_back(r);
    }
    stats_.drawn += static_cast<int>(drawList_.size());
    WorldContext& ctx = contexts_->world;
    if (isLayerCaching_) {
        CameraLayers* layers = nullptr;
        for (auto& c : cameraLayers_)
            if (c->camera == &cam) layers = c.get();
        if (!layers) {
            cameraLayers_.push_back(std::make_unique<CameraLayers>());
            layers = cameraLayers_.back().get();
            layers->camera = &cam;
        }
        layers->cache.lastUsed = renderCount_;
        StillLayerCache::Stats s;
        layers->cache.Draw(*device_, ctx, cam, drawList_, renderCount_, s);
        stats_.layers += s.layers;
        stats_.layersRebuilt += s.rebuilt;
        stats_.layerPatches += s.patches;
        stats_.drawnDirect += s.direct;
        return;
    }
    if (cam.isClearing) device_->Clear(cam.backgroundColor);
    for (Renderable* r : drawList_) {
        ctx.Begin(device_, toPixel);
        r->Render(ctx);
    }
    stats_.drawnDirect += static_cast<int>(drawList_.size());
    device_->Flush();
}

void Renderer::RenderOverlays() {
    if (overlays_.empty()) return;
    overlayOrder_.assign(overlays_.begin(), overlays_.end());
    InsertionSort(overlayOrder_,
                  [](const Overlay* a, const Overlay* b) { return a->overlayOrder < b->overlayOrder; });
    OverlayContext& ctx = contexts_->overlay;
    for (Overlay* o : overlayOrder_) {
        if (std::find(overlays_.begin(), overlays_.end(), o) == overlays_.end())
            continue;  // removed meanwhile
        if (o->isCached) {
            RenderCachedOverlay(*o);
            continue;
        }
        ctx.Begin(device_, text_.get(), screenWidth_, screenHeight_);
        o->RenderOverlay(ctx);
        // Removes a clip the overlay may have left, which would otherwise cut off the next one.
        ctx.SetClipRect(nullptr);
    }
}

// Records the overlay into next, compares that with the recording behind the picture and repaints
// the picture only on a difference. The picture is composed onto the screen either way, so an
// unchanged overlay costs one copy.
void Renderer::RenderCachedOverlay(Overlay& overlay) {
    OverlayContext& ctx = contexts_->overlay;
    OverlayCache* cache = nullptr;
    for (auto& c : overlayCaches_)
        if (c->overlay == &overlay) cache = c.get();
    if (!cache) {
        overlayCaches_.push_back(std::make_unique<OverlayCache>());
        cache = overlayCaches_.back().get();
        cache->overlay = &overlay;
    }
    ctx.Begin(device_, text_.get(), screenWidth_, screenHeight_);
    cache->next.Begin(&ctx, screenWidth_, screenHeight_);
    overlay.RenderOverlay(cache->next);
    if (!cache->isValid || !(cache->next == cache->shown)) {
        ++stats_.overlaysRedrawn;
        if (!cache->picture || cache->picture->width() != screenWidth_ ||
            cache->picture->height() != screenHeight_)
            cache->picture = std::make_unique<RenderTexture>(screenWidth_, screenHeight_);
        device_->SetTarget(cache->picture.get());
        // The picture is used as a layer, which has to start transparent; without the clear the
        // earlier drawing would stay under the new one.
        device_->Clear(Color{0, 0, 0, 0});
        ctx.Begin(device_, text_.get(), screenWidth_, screenHeight_);
        cache->next.Replay(ctx);
        ctx.SetClipRect(nullptr);
        const Rect b = cache->next.bounds();
        cache->area = {static_cast<int>(b.min.x), static_cast<int>(b.min.y),
                       static_cast<int>(b.max.x - b.min.x), static_cast<int>(b.max.y - b.min.y)};
        // FinishLayer has to see the completed replay; SetTarget then returns to the screen, where
        // ComposeLayer draws.
        device_->FinishLayer(*cache->picture, cache->area);
        device_->SetTarget(nullptr);
        std::swap(cache->shown, cache->next);
        cache->isValid = true;
    }
    device_->ComposeLayer(*cache->picture, cache->area);
}

}  // namespace engine
