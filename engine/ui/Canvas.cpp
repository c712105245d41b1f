/*
 * Ties a full-screen canvas to the renderer and the UI system. Enabling attaches its rectangle,
 * registers it and adds it as an overlay; disabling undoes these in reverse order. Scale and size
 * are worked out afresh from the current screen on each call, and drawing is handed on to
 * UISystem.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace engine {

Canvas::Canvas() {
    wantsUpdate_ = true;
    isCached = true;  // most frames a canvas draws what it drew before
}

Canvas::~Canvas() {
    if (isOverlayAdded_)
        if (Renderer* r = Renderer::Current()) r->RemoveOverlay(this);
}

void Canvas::Show() {
    gameObject().SetActive(true);
}
void Canvas::Hide() {
    gameObject().SetActive(false);
}

float Canvas::ScaleFor(int widthPx, int heightPx, float referenceHeight) {
    // At least one pixel each way keeps the scale above 0, as size() divides by it.
    float w = static_cast<float>(std::max(widthPx, 1)), h = static_cast<float>(std::max(heightPx, 1));
    float ref = referenceHeight > 0 ? referenceHeight : REFERENCE_HEIGHT;
    float byHeight = h / ref;
    // A 900 x 2000 screen at reference 2500 gives min(0.8, 0.75) = 0.75.
    if (w <= h) return std::min(byHeight, w / (MIN_WIDTH_SHARE * ref));
    constexpr float WIDE = 16.0f / 9.0f;
    float t = mathf::Clamp01((w / h - 1) / (WIDE - 1));
    // At 1920 x 1080, t is 1, so 0.432 becomes about 0.605.
    return byHeight * (1 + (LANDSCAPE_BOOST - 1) * t);
}

Vec2 Canvas::size() const {
    Renderer* r = Renderer::Current();
    if (!r) return {};
    float s = scale();
    return {static_cast<float>(r->screenWidth()) / s, static_cast<float>(r->screenHeight()) / s};
}

float Canvas::scale() const {
    Renderer* r = Renderer::Current();
    return r ? ScaleFor(r->screenWidth(), r->screenHeight(), referenceHeight) : 1;
}

void Canvas::OnEnable() {
    uiRect().Attach(this, true);
    UISystem::Register(this);
    if (Renderer* r = Renderer::Current()) {
        overlayOrder = sortOrder;
        r->AddOverlay(this);
        // Without a renderer this stays false, and the later removal is skipped.
        isOverlayAdded_ = true;
    }
}

void Canvas::OnDisable() {
    if (isOverlayAdded_)
        if (Renderer* r = Renderer::Current()) r->RemoveOverlay(this);
    isOverlayAdded_ = false;
    UISystem::Unregister(this);
    uiRect().Attach(this, false);
}

void Canvas::OnUpdate() {
    UISystem::Update();
}

void Canvas::RenderOverlay(ScreenContext& ctx) {
    UISystem::RenderCanvas(*this, ctx);
}

}  // namespace engine
