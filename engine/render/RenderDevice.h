#pragma once
// The drawing backend: an SDL renderer behind a pimpl. Uploads textures when they change (by Texture* and
// Texture::version()), batches geometry (consecutive draws with the same texture and blend mode become one
// geometry call), switches render targets and reads pictures back.
#include <cstdint>
#include <memory>

#include "engine/Math.h"
#include "engine/render/RenderContext.h"

struct SDL_Renderer;

namespace engine {

class RenderTexture;
class Texture;
struct RectInt;

// One vertex in target pixels (y down); uv (0, 0) is the texture's top-left.
struct DeviceVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

class RenderDevice {
public:
    // Draws with `renderer` (not owned; may be null: then every call does nothing).
    explicit RenderDevice(SDL_Renderer* renderer);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    bool valid() const;
    SDL_Renderer* sdlRenderer() const;

    // Frame bracket: statistics restart at BeginFrame; EndFrame flushes and drops uploads unused for a while.
    void BeginFrame();
    void EndFrame();

    // nullptr draws to the screen.
    void SetTarget(RenderTexture* target);
    RenderTexture* target() const;
    int screenWidth() const;  // output size in pixels
    int screenHeight() const;
    int targetWidth() const;
    int targetHeight() const;

    void Clear(Color color);
    // Clips to a pixel rectangle of the target (x, y from the top left); nullptr stops clipping.
    void SetClip(const RectInt* px);
    // Indices refer to `vertices`. Batched: nothing reaches SDL until the texture or blend changes or Flush.
    void Draw(const DeviceVertex* vertices, int vertexCount, const int* indices, int indexCount,
              const Texture* texture, BlendMode blend);
    void Flush();
    // An upright rectangle through the renderer's rectangle copy and fill, which cost far less per pixel
    // than triangles on a software renderer. `src`: texels from the top left; `dst`: target pixels. The
    // colour tints the texels. Ordered with the batched draws around it.
    void Copy(const Texture* texture, const RectInt& src, const RectInt& dst, bool flipX, bool flipY,
              uint32_t rgba, BlendMode blend);
    void Fill(const RectInt& dst, uint32_t rgba, BlendMode blend);
    // A layer: a render texture cleared transparent and drawn into with alpha blending holds colours
    // multiplied by their coverage. FinishLayer readies `area` of it (top-left pixels) after drawing;
    // ComposeLayer draws that area onto the current target as the draws would have looked there.
    void FinishLayer(RenderTexture& layer, const RectInt& area);
    void ComposeLayer(RenderTexture& layer, const RectInt& area);
    // A picture of the target's size replaces the target's pixels, all or in `area` (no blending).
    void CopyLayer(RenderTexture& layer, const RectInt* area = nullptr);
    // Replaces the pixels of a rectangle of the target (top-left pixels) with `color`, alpha included.
    void ClearRect(const RectInt& px, Color color);
    // The current target's pixels.
    std::unique_ptr<Texture> ReadPixels();
    // A render texture's pixels (all zero if nothing drew into it yet).
    std::unique_ptr<Texture> ReadPixels(RenderTexture& target);
    void Present();

    // Drops the upload of a texture about to be freed.
    void Forget(const Texture* texture);
    // Releases the device side of a render texture (called by RenderTexture's destructor).
    void Release(RenderTexture& target);

    int drawCalls() const;  // geometry calls since BeginFrame
    int copies() const;     // rectangle copies and fills since BeginFrame
    int uploads() const;    // texture uploads since BeginFrame
    int cachedTextures() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
