#pragma once
// Draws the scene's cameras into their targets, then the overlays.
//
// Render() (once per frame, by the engine): every enabled camera by depth clears to its background and
// draws the enabled renderables whose object layer is in its culling mask and whose bounds meet its view,
// sorted by (sortingLayer, sortingOrder, registration order); then the overlays on the screen.
// Drawings that stay the same are kept in cached layers per camera (see StillLayerCache), which gives the
// same picture. Without a device Render() does nothing and returns false.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class Overlay;
class Renderable;
class RenderDevice;
class TextCache;

class Renderer {
public:
    static constexpr int DEFAULT_WIDTH = 720, DEFAULT_HEIGHT = 1280;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    static Renderer& Get();
    static Renderer* Current();  // nullptr when no engine exists

    bool Render();
    // A lazy renderer draws only when a picture is read (a screenshot, a render texture's pixels):
    // the headless driver's frames nobody looks at cost nothing to draw.
    void SetLazy(bool isLazy) { isLazy_ = isLazy; }
    bool isLazy() const { return isLazy_; }
    // Draws the current frame now if a lazy renderer has not drawn it yet.
    void EnsureRendered();
    // The device must outlive its use here (or be replaced by nullptr first).
    void SetDevice(RenderDevice* device);
    RenderDevice* device() const { return device_; }
    // The screen size cameras without a target texture use; the device's output size replaces it every frame.
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    void AddOverlay(Overlay* overlay);
    void RemoveOverlay(Overlay* overlay);
    TextCache& text() { return *text_; }

    // Keeping still drawings in cached layers (on by default); off, every renderable draws every frame.
    void SetLayerCaching(bool isOn);
    bool isLayerCaching() const { return isLayerCaching_; }

    // Enabled cameras in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    int renderableCount() const { return static_cast<int>(renderables_.size()); }

    struct FrameStats {
        int cameras = 0;          // cameras rendered
        int drawn = 0;            // renderables shown (drawn or kept), summed over cameras
        int culled = 0;           // skipped because their bounds missed a camera's view
        int drawCalls = 0;        // geometry calls sent to the device
        int copies = 0;           // upright rectangles sent as rectangle copies and fills
        int overlaysRedrawn = 0;  // cached overlays whose draws changed, so were drawn again
        int layers = 0;           // kept pictures of still drawings copied to a camera's target
        int layersRebuilt = 0;    // kept pictures drawn whole this frame
        int layerPatches = 0;     // rectangles of kept pictures drawn again
        int drawnDirect = 0;      // renderables drawn straight to their camera's target
    };
    const FrameStats& lastFrame() const { return stats_; }

private:
    friend class Renderable;
    friend class Camera;
    void Add(Renderable* r);
    void Remove(Renderable* r);
    void Add(Camera* c);
    void Remove(Camera* c);
    void SortRenderables();
    void RenderCamera(Camera& cam);
    void RenderOverlays();
    void RenderCachedOverlay(Overlay& overlay);

    struct Contexts;
    struct OverlayCache;
    struct CameraLayers;
    std::vector<std::unique_ptr<CameraLayers>> cameraLayers_;
    std::vector<Renderable*> drawList_;
    long renderCount_ = 0;
    bool isLayerCaching_ = true;
    std::vector<std::unique_ptr<OverlayCache>> overlayCaches_;  // of cached overlays, any order
    RenderDevice* device_ = nullptr;
    int screenWidth_ = DEFAULT_WIDTH, screenHeight_ = DEFAULT_HEIGHT;
    std::vector<Renderable*> renderables_;
    std::vector<Renderable*> sorted_;
    std::vector<Camera*> cameras_, cameraOrder_;
    std::vector<Overlay*> overlays_, overlayOrder_;
    uint64_t nextSequence_ = 1;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<Contexts> contexts_;
    FrameStats stats_;
    Renderer* previous_ = nullptr;
    bool isLazy_ = false;
    long renderedFrame_ = -1;
};

}  // namespace engine
