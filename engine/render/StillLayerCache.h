#pragma once
// One camera's cached picture of the drawings at the bottom of its draw list, so a quiet world costs a
// copy a frame instead of every sprite.
//
// The draw list (sorted, culled) begins with a run of renderables that have a draw stamp: the backdrop,
// the tiles, the settled grains. Over a camera that clears to an opaque colour that run is kept in two
// pictures of the target's size, each holding the background too: the base holds the run up to the
// first group of equal sorting (layer and order) with a member that changed lately; the top holds the
// base with the rest of the run drawn over it. The top replaces the target's pixels, and the renderables
// after the run draw over it in their order, so the picture is the one drawing everything would give.
// Every frame each picture's members are compared with those it was drawn with: where one was added,
// removed or changed (moved, recoloured, another picture) only its old and new pixels are drawn again,
// clipped, the top's from the base's pixels there. Too much change redraws a picture whole. While the
// camera moves, zooms or resizes, nothing is cached; the pictures are made on the first frame it holds
// still.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Texture.h"
#include "engine/Transform.h"

namespace engine {

class Camera;
class Renderable;
class RenderDevice;
class RenderTexture;
class WorldContext;

class StillLayerCache {
public:
    static constexpr long RECENT_FRAMES = 60;  // a drawing changed within these many frames changes lately

    struct Stats {
        int layers = 0;   // cached pictures copied to the target
        int rebuilt = 0;  // pictures drawn whole
        int patches = 0;  // rectangles of pictures drawn again
        int direct = 0;   // renderables drawn straight to the target
    };

    StillLayerCache();
    ~StillLayerCache();
    StillLayerCache(const StillLayerCache&) = delete;
    StillLayerCache& operator=(const StillLayerCache&) = delete;

    // Draws `list` (the camera's renderables in drawing order, each with its draw stamp taken this frame)
    // into the camera's target, clearing it first if the camera clears. `frame`: the renderer's frame count.
    void Draw(RenderDevice& device, WorldContext& ctx, const Camera& cam,
              const std::vector<Renderable*>& list, long frame, Stats& stats);
    long lastUsed = 0;  // the renderer's frame this camera last drew in

private:
    struct Member {
        Renderable* renderable;  // this frame's, for drawing; compared with the sequence
        uint64_t sequence, stamp;
        int sortingLayer, sortingOrder;
        RectInt px;  // target pixels it may touch (top-left origin)
    };
    struct Layer {
        std::unique_ptr<RenderTexture> picture;
        std::vector<Member> members, next;  // in drawing order
        bool isValid = false;
    };
    struct View {
        float m[6];
        int width, height;
        uint32_t background;
        bool operator==(const View&) const = default;
    };

    // Takes list[begin, end) as the layer's members; fills dirty_ with what changed. True: redraw whole.
    bool Compare(Layer& layer, const std::vector<Renderable*>& list, int begin, int end);
    void AddDirty(const RectInt& r);
    // Draws the layer's members over `under` (nullptr: the background) inside `clip` (nullptr: whole).
    void Redraw(RenderDevice& device, WorldContext& ctx, Layer& layer, RenderTexture* under,
                const RectInt* clip);
    // False when the picture cannot be drawn into.
    bool Refresh(RenderDevice& device, WorldContext& ctx, Layer& layer, RenderTexture* under, bool isWhole,
                 Stats& stats);
    Member MemberOf(Renderable& r) const;

    Layer base_, top_;
    std::vector<RectInt> dirty_, baseDirty_;
    View view_{};
    bool isViewKnown_ = false;
    bool isUnsupported_ = false;  // the device cannot draw into pictures
    Affine toPixel_;
    Color background_;
};

}  // namespace engine
