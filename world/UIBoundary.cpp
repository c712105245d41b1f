/*
 * Turns the space kept free at the bottom of the screen into a pixel rectangle, and child markers
 * into points inside it. OnCreate makes the boundary reachable through GameMgr. The rectangle is
 * computed afresh for each query, so a changed screen size needs no notice here.
 */
#include "world/UIBoundary.h"

#include "core/GameMgr.h"
#include "core/UIMgr.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

UIBoundary::UIBoundary() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

UIBoundary::~UIBoundary() {
    // Only the boundary still registered withdraws itself; one that has been replaced leaves its
    // successor in place.
    if (GameMgr::instance && GameMgr::instance->uIBoundary == this) GameMgr::instance->uIBoundary = nullptr;
}

void UIBoundary::OnCreate() {
    if (GameMgr* game = GameMgr::instance) {
        game->uIBoundary = this;
        if (game->uiMgr) game->uiMgr->uiBoundary = this;
    }
}

void UIBoundary::ResizeBoundary(float bottom) {
    alignBottom = bottom < 0 ? 0 : bottom;
}

engine::Rect UIBoundary::ScreenRect() const {
    engine::Renderer* r = engine::Renderer::Current();
    const float w = r ? static_cast<float>(r->screenWidth()) : engine::Renderer::DEFAULT_WIDTH;
    const float h = r ? static_cast<float>(r->screenHeight()) : engine::Renderer::DEFAULT_HEIGHT;
    // With height 1280 and alignBottom 200 the edge lies at 1080. From 1280 upwards it is 0, which
    // gives a rectangle of no height rather than an inverted one.
    const float bottom = alignBottom < h ? h - alignBottom : 0;
    return {{0, 0}, {w, bottom}};
}

engine::Vec2 UIBoundary::MarkerScreenPoint(const char* name) const {
    const engine::Rect rect = ScreenRect();
    const engine::Transform* marker = transform().Find(name);
    if (!marker) return rect.center();
    const engine::Vec3 f = marker->localPosition();
    return {rect.min.x + f.x * rect.size().x, rect.min.y + f.y * rect.size().y};
}

REGISTER_COMPONENT(UIBoundary) {
    engine::ComponentRegistry::Get().Add<UIBoundary>("UIBoundary").Field("alignBottom", &UIBoundary::alignBottom);
}
