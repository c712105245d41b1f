#pragma once
// An off-screen picture a camera renders into. The device-side texture is made on first use.
#include <memory>

struct SDL_Texture;

namespace engine {

class Texture;
class RenderDevice;

class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The picture last rendered (all zero if nothing drew into it yet); rows as Texture stores them.
    std::unique_ptr<Texture> ReadPixels() const;

private:
    friend class RenderDevice;
    int width_, height_;
    // Device side, managed by the device that first drew into it.
    RenderDevice* device_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace engine
