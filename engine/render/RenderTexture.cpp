/*
 * Clamps a render texture's size, detaches it from its device on destruction and reads its pixels
 * back, letting a lazy renderer draw the frame first.
 */
#include "engine/render/RenderTexture.h"


#include <algorithm>

#include "engine/Texture.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

// A size below 1 becomes 1, so 0 x 50 gives 1 x 50.
RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

RenderTexture::~RenderTexture() {
    if (device_) device_->Release(*this);
}

std::unique_ptr<Texture> RenderTexture::ReadPixels() const {
    if (Renderer* r = Renderer::Current()) r->EnsureRendered();
    if (device_) return device_->ReadPixels(const_cast<RenderTexture&>(*this));
    return std::make_unique<Texture>(width_, height_);
}

}  // namespace engine
