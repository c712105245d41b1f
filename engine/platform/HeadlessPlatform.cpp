/*
 * Draws with SDL's software renderer into a surface in memory and copies that surface into a
 * texture when a picture is wanted. Init creates the surface, the renderer on it and the device on
 * that; Close releases them in reverse and serves Init, its failure path and the destructor.
 * Between uses device_ is a RenderDevice without a renderer, so device() has an object to return.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <SDL.h>

#include <cstring>

#include "engine/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderDevice.h"

namespace engine {

std::unique_ptr<Platform> CreateHeadlessPlatform(float frameSeconds, HeadlessDrawing drawing) {
    return std::make_unique<HeadlessPlatform>(frameSeconds, drawing);
}

// A zero, negative or NaN frame time falls back to 1/60 s.
HeadlessPlatform::HeadlessPlatform(float frameSeconds, HeadlessDrawing drawing)
    : frameSeconds_(frameSeconds > 0 ? frameSeconds : 1.0f / 60.0f),
      drawing_(drawing),
      device_(std::make_unique<RenderDevice>(nullptr)) {}

HeadlessPlatform::~HeadlessPlatform() {
    Close();
}

void HeadlessPlatform::Close() {
    device_ = std::make_unique<RenderDevice>(nullptr);  // uploads go before their renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    width_ = height_ = 0;
}

bool HeadlessPlatform::Init(int width, int height, std::string& error) {
    // Closing first lets Init run again on an open backend; after a failure the size reads 0 x 0.
    Close();
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error = "bad off-screen size " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, which lets ReadFrame copy
    // rows unchanged.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // A failed surface leaves renderer_ null too, so one check covers both calls.
    if (!renderer_) {
        error = std::string("cannot create the off-screen renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    width_ = width;
    height_ = height;
    device_ = std::make_unique<RenderDevice>(renderer_);
    return true;
}

bool HeadlessPlatform::PollEvents(Input&) {
    return true;
}  // input comes from scripts

void HeadlessPlatform::Present() {
    device_->Present();
}

std::unique_ptr<Texture> HeadlessPlatform::ReadFrame() {
    if (!surface_) return nullptr;
    if (Renderer* r = Renderer::Current()) r->EnsureRendered();
    device_->Flush();
    // SDL queues draw commands; the surface's bytes are complete only after this flush, so it must
    // come before the copy.
    SDL_RenderFlush(renderer_);
    auto frame = std::make_unique<Texture>(surface_->w, surface_->h);
    SDL_LockSurface(surface_);
    // Rows are copied one by one because the surface's pitch may be larger than width * 4.
    for (int row = 0; row < surface_->h; ++row)
        std::memcpy(&frame->mutableData()[static_cast<size_t>(row) * static_cast<size_t>(surface_->w) * 4],
                    static_cast<const uint8_t*>(surface_->pixels) + row * surface_->pitch,
                    static_cast<size_t>(surface_->w) * 4);
    SDL_UnlockSurface(surface_);
    return frame;
}

}  // namespace engine
