#pragma once
// A screen-space pass drawn after every camera (user interface, debug text). See Renderer::AddOverlay.
namespace engine {

class ScreenContext;

class Overlay {
public:
    virtual ~Overlay() = default;
    virtual void RenderOverlay(ScreenContext& ctx) = 0;
    int overlayOrder = 0;  // higher draws later; ties keep the order of adding
    // A cached overlay is drawn into a picture of its own, kept while what it draws stays the same:
    // each frame RenderOverlay's draws are recorded and compared, and only a change draws them again.
    bool isCached = false;
};

}  // namespace engine
