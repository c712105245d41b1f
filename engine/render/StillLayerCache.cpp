/*
 * Shows the still part of a camera's sorted list from kept pictures and draws the rest straight to
 * the target. Draw() splits the still run in two: the base layer holds what has not changed
 * lately, and the top layer is a copy of the base with the remaining still members drawn over it.
 * Compare() finds what differs from the last frame and leaves rectangles in dirty_, which
 * Refresh() redraws. Both layers share dirty_, so each Refresh() must follow its own Compare().
 */
#include "engine/render/StillLayerCache.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderable.h"
#include "engine/render/WorldContext.h"

namespace engine {

namespace {
// Bounds the patches drawn for one layer in a frame; AddDirty() merges rectangles beyond it.
constexpr size_t MAX_DIRTY = 64;

bool IsEmpty(const RectInt& r) {
    return r.w <= 0 || r.h <= 0;
}
// An empty side is ignored, since its position would otherwise stretch the result.
RectInt Union(const RectInt& a, const RectInt& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
// Right and bottom edges are exclusive: spans 0 to 10 and 10 to 20 do not overlap.
bool Overlap(const RectInt& a, const RectInt& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
long Area(const RectInt& r) {
    return IsEmpty(r) ? 0 : static_cast<long>(r.w) * r.h;
}
bool SameKey(const Renderable* a, const Renderable* b) {
    return a->sortingLayer == b->sortingLayer && a->sortingOrder == b->sortingOrder;
}
}  // namespace

// AddDirty() never goes past this size, so neither list has to grow later, even after Draw() swaps
// them.
StillLayerCache::StillLayerCache() {
    dirty_.reserve(MAX_DIRTY);
    baseDirty_.reserve(MAX_DIRTY);
}

StillLayerCache::~StillLayerCache() = default;

// Copies the stamp, sorting key and pixel box, so that Compare() can judge last frame's entries
// without reading renderables that may be gone.
StillLayerCache::Member StillLayerCache::MemberOf(Renderable& r) const {
    const Rect w = r.worldBounds();
    const auto& m = toPixel_.m;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c : {w.min, Vec2{w.max.x, w.min.y}, w.max, Vec2{w.min.x, w.max.y}}) {
        float x = m[0][0] * c.x + m[0][1] * c.y + m[0][3], y = m[1][0] * c.x + m[1][1] * c.y + m[1][3];
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // A pixel of margin: the rasteriser and filtering may touch the pixel past an edge.
    auto clampTo = [](float v, int hi) {
        // Clamped while still a float, because converting an out-of-range float to int is
        // undefined.
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(hi)));
    };
    // A span from 10.3 to 20.2 becomes 9 to 22. Bounds wholly outside the view collapse to an
    // empty box, which AddDirty() drops.
    int px0 = clampTo(std::floor(x0) - 1, view_.width), py0 = clampTo(std::floor(y0) - 1, view_.height);
    int px1 = clampTo(std::ceil(x1) + 1, view_.width), py1 = clampTo(std::ceil(y1) + 1, view_.height);
    return {&r,
            r.renderSequence_,
            r.drawStamp_,
            r.sortingLayer,
            r.sortingOrder,
            {px0, py0, px1 - px0, py1 - py0}};
}

// A grown rectangle may come to overlap others in the list. That only costs time, since each patch
// redraws its area from the ground up.
void StillLayerCache::AddDirty(const RectInt& r) {
    if (IsEmpty(r)) return;
    for (RectInt& d : dirty_)
        if (Overlap(d, r)) {
            d = Union(d, r);
            return;
        }
    if (dirty_.size() < MAX_DIRTY) {
        dirty_.push_back(r);
        return;
    }
    // Full: into the rectangle it grows least.
    size_t best = 0;
    // -1 means no candidate yet; a union never has less area than its parts.
    long growth = -1;
    for (size_t k = 0; k < dirty_.size(); ++k) {
        long g = Area(Union(dirty_[k], r)) - Area(dirty_[k]);
        if (growth < 0 || g < growth) best = k, growth = g;
    }
    dirty_[best] = Union(dirty_[best], r);
}

// Returns true when the picture must be drawn whole; otherwise dirty_ holds the parts to patch.
// The range must be sorted by layer, order and sequence, or the walk below would pair the wrong
// members.
bool StillLayerCache::Compare(Layer& l, const std::vector<Renderable*>& list, int begin, int end) {
    l.next.clear();
    for (int i = begin; i < end; ++i) l.next.push_back(MemberOf(*list[static_cast<size_t>(i)]));
    dirty_.clear();
    bool isWhole =
        !l.isValid || !l.picture || l.picture->width() != view_.width || l.picture->height() != view_.height;
    if (!isWhole) {
        // Both lists are in drawing order: walk them together.
        auto less = [](const Member& a, const Member& b) {
            return std::tie(a.sortingLayer, a.sortingOrder, a.sequence) <
                   std::tie(b.sortingLayer, b.sortingOrder, b.sequence);
        };
        size_t i = 0, k = 0;
        // With old sequences 1, 2, 4 and new 1, 3, 4 under one sorting key, 2 is gone, 3 is new,
        // and 1 and 4 are compared. A member whose sorting key changed counts as both gone and
        // new.
        while (i < l.members.size() || k < l.next.size()) {
            if (k == l.next.size() || (i < l.members.size() && less(l.members[i], l.next[k]))) {
                AddDirty(l.members[i++].px);  // gone
            } else if (i == l.members.size() || less(l.next[k], l.members[i])) {
                AddDirty(l.next[k++].px);  // new
            } else {
                const Member &was = l.members[i++], &now = l.next[k++];
                const bool isSamePlace = was.px.x == now.px.x && was.px.y == now.px.y &&
                                         was.px.w == now.px.w && was.px.h == now.px.h;
                // The old box needs repainting where the member was, the new one where it is now.
                if (was.stamp != now.stamp || !isSamePlace) {
                    AddDirty(was.px);
                    AddDirty(now.px);
                }
            }
        }
        long area = 0;
        // At 720 by 1280 the limit is passed from 307201 dirty pixels on. Overlapping rectangles
        // count twice, which only makes a whole redraw come sooner.
        for (const RectInt& d : dirty_) area += Area(d);
        // Past a third of the picture, drawing it whole costs about as much.
        isWhole = area * 3 > static_cast<long>(view_.width) * view_.height;
    }
    // Makes this frame's members current, also when the result is true, because Redraw() draws
    // from them. The old list's storage serves the next call.
    std::swap(l.members, l.next);
    return isWhole;
}

// Lays the ground first, either the picture `under` or the background colour, then draws the
// members in order. A null `clip` means the whole picture.
void StillLayerCache::Redraw(RenderDevice& device, WorldContext& ctx, Layer& layer, RenderTexture* under,
                             const RectInt* clip) {
    // Members reaching past the patch must not draw outside it, where translucent ones would blend
    // a second time over kept pixels.
    if (clip) device.SetClip(clip);
    if (under)
        device.CopyLayer(*under, clip);
    else if (clip)
        device.ClearRect(*clip, background_);
    else
        device.Clear(background_);
    for (const Member& m : layer.members) {
        if ((clip && !Overlap(m.px, *clip)) || !m.renderable->isRegistered()) continue;
        ctx.Begin(&device, toPixel_);
        m.renderable->Render(ctx);
    }
    if (clip) device.SetClip(nullptr);
}

// Returns false only when the device does not accept the picture as its target; the caller must
// then draw everything itself.
bool StillLayerCache::Refresh(RenderDevice& device, WorldContext& ctx, Layer& l, RenderTexture* under,
                              bool isWhole, Stats& stats) {
    if (isWhole) {
        if (!l.picture || l.picture->width() != view_.width || l.picture->height() != view_.height)
            l.picture = std::make_unique<RenderTexture>(view_.width, view_.height);
        device.SetTarget(l.picture.get());
        if (device.target() != l.picture.get()) {
            // A renderer without render targets (the device said why): draw everything straight.
            isUnsupported_ = true;
            return false;
        }
        Redraw(device, ctx, l, under, nullptr);
        l.isValid = true;
        ++stats.rebuilt;
        return true;
    }
    // Nothing changed, so the kept picture serves as it is, without any device call.
    if (dirty_.empty()) return true;
    device.SetTarget(l.picture.get());
    for (const RectInt& d : dirty_) {
        Redraw(device, ctx, l, under, &d);
        ++stats.patches;
    }
    return true;
}

void StillLayerCache::Draw(RenderDevice& device, WorldContext& ctx, const Camera& cam,
                           const std::vector<Renderable*>& list, long frame, Stats& stats) {
    toPixel_ = cam.worldToPixel();
    background_ = cam.backgroundColor;
    // Set before the view is built, as the width and height read there belong to this target.
    device.SetTarget(cam.targetTexture);
    View v{{toPixel_.m[0][0], toPixel_.m[0][1], toPixel_.m[0][3], toPixel_.m[1][0], toPixel_.m[1][1],
            toPixel_.m[1][3]},
           device.targetWidth(),
           device.targetHeight(),
           background_.ToRgba8()};
    // Kept pictures hold pixels for one exact view. While the camera moves they would be rebuilt
    // each frame, so they are used only once the same view comes twice in a row.
    const bool isSteady = isViewKnown_ && v == view_;
    view_ = v;
    isViewKnown_ = true;

    // The run at the bottom of the list, over an opaque background it replaces.
    const int n = static_cast<int>(list.size());
    // Only the bottom run can be kept, because whatever sorts above a directly drawn renderable
    // must be drawn after it. Stamps 5, 7, 0, 9 give an end of 2.
    int end = 0;
    if (cam.isClearing && (view_.background & 0xFFu) == 0xFFu)
        while (end < n && list[static_cast<size_t>(end)]->drawStamp_) ++end;
    // The picture costs about the clear it replaces, so even one still sprite is worth keeping.
    if (!isSteady || end == 0 || isUnsupported_) {
        // Changes are not tracked on this path, so both pictures must be drawn whole before their
        // next use.
        base_.isValid = top_.isValid = false;
        if (cam.isClearing) device.Clear(background_);
        end = 0;
    } else {
        int cut = end;
        // Cuts at the start of the sorting group holding the first recently changed member. For
        // keys A A B B C with the fourth changed lately, cut is 2: the base keeps A A and the top
        // gets B B C.
        for (int i = 0, group = 0; i < end; ++i) {
            if (!SameKey(list[static_cast<size_t>(i)], list[static_cast<size_t>(group)])) group = i;
            if (frame - list[static_cast<size_t>(i)]->changedAt_ < RECENT_FRAMES) {
                cut = group;
                break;
            }
        }
        // The base is finished first because the top layer copies its picture as ground.
        const bool isBaseWhole = Compare(base_, list, 0, cut);
        bool isKept = Refresh(device, ctx, base_, nullptr, isBaseWhole, stats);
        Layer* shown = &base_;
        if (isKept && cut < end) {
            // Saves the base's rectangles, since the next Compare() clears dirty_.
            baseDirty_.swap(dirty_);
            // Compare() stands on the left so that it runs, and updates the top's members, even
            // when the base was drawn whole.
            const bool isTopWhole = Compare(top_, list, cut, end) || isBaseWhole;
            // Where the base changed, so does the top drawn over it.
            for (const RectInt& d : baseDirty_) AddDirty(d);
            isKept = Refresh(device, ctx, top_, base_.picture.get(), isTopWhole, stats);
            shown = &top_;
        } else {
            // The top is not compared this frame, so its picture can no longer be patched.
            top_.isValid = false;
        }
        // Refresh() may have left a layer's picture as the target.
        device.SetTarget(cam.targetTexture);
        if (isKept) {
            device.CopyLayer(*shown->picture);
            ++stats.layers;
        } else {
            // Without usable pictures, an end of 0 makes the loop below draw the full list over a
            // cleared target.
            base_.isValid = top_.isValid = false;
            device.Clear(background_);
            end = 0;
        }
    }
    for (int i = end; i < n; ++i) {
        Renderable* r = list[static_cast<size_t>(i)];
        if (!r->isRegistered()) continue;  // disabled while drawing
        ctx.Begin(&device, toPixel_);
        r->Render(ctx);
        ++stats.direct;
    }
    device.Flush();
}

}  // namespace engine
