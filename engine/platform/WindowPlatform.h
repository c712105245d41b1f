#pragma once
// A resizable, high-DPI aware SDL window with an accelerated, vsynced renderer (software as a fallback).
// Mouse, touch, keys and wheel/pinch become engine input; frame time is measured and capped.
#include <cstdint>

#include "engine/Math.h"
#include "engine/platform/Platform.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class WindowPlatform : public Platform {
public:
    static constexpr float MAX_FRAME_SECONDS = 0.1f;
    static constexpr float PINCH_TO_ZOOM =
        20.0f;  // pinch distance change (fraction of the diagonal) per step

    WindowPlatform();
    ~WindowPlatform() override;

    bool Init(int width, int height, std::string& error) override;
    bool PollEvents(Input& input) override;
    float FrameSeconds() override;
    void Present() override;
    // The back buffer as drawn so far (read it before Present for a reliable picture).
    std::unique_ptr<Texture> ReadFrame() override;
    RenderDevice& device() override { return *device_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool headless() const override { return false; }
    bool drawsEveryFrame() const override { return true; }

private:
    void Close();
    void UpdateSize();
    bool Handle(const SDL_Event& e, Input& input);
    Vec2 ToPixels(float x, float y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<RenderDevice> device_;
    bool videoStarted_ = false;
    int width_ = 0, height_ = 0;               // drawable pixels
    float pointScaleX_ = 1, pointScaleY_ = 1;  // window points to pixels
    int64_t primaryFinger_ = -1;
    int fingers_ = 0;
    bool mouseHeld_ = false;
    uint64_t lastCounter_ = 0;
};

}  // namespace engine
