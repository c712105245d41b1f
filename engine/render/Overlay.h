#pragma once
// A screen-space pass drawn after every camera (user interface, debug text). See Renderer::AddOverlay.
namespace engine {

class ScreenContext;

class Overlay {
public:
    virtual ~Overlay() = default;
    virtual void RenderOverlay(ScreenContext& ctx) = 0;
    int overlayOrder = 0;  // higher draws later; ties keep the order of adding
};

}  // namespace engine
