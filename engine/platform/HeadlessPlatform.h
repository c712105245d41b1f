#pragma once
// Off-screen backend: a software renderer drawing into a memory surface. Needs no display and no video
// subsystem; every frame covers the same fixed time. Frames are drawn when their picture is read, or each
// one as a window would when asked (to time a run with its drawing).
#include "engine/platform/Platform.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform(float frameSeconds, HeadlessDrawing drawing);
    ~HeadlessPlatform() override;

    bool Init(int width, int height, std::string& error) override;
    bool PollEvents(Input& input) override;
    float FrameSeconds() override { return frameSeconds_; }
    void Present() override;
    std::unique_ptr<Texture> ReadFrame() override;
    RenderDevice& device() override { return *device_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool headless() const override { return true; }
    bool drawsEveryFrame() const override { return drawing_ == HeadlessDrawing::EveryFrame; }

private:
    void Close();
    float frameSeconds_;
    HeadlessDrawing drawing_;
    int width_ = 0, height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<RenderDevice> device_;
};

}  // namespace engine
