#include "core/PopupMgr.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenContext.h"

PopupMgr::PopupMgr(GameMgr& owner) : gameMgr(owner) {
    texts_.reserve(8);
    overlayOrder = 1000;  // above every screen
    renderer_ = engine::Renderer::Current();
    if (renderer_) renderer_->AddOverlay(this);
}

PopupMgr::~PopupMgr() {
    if (renderer_ && engine::Renderer::Current() == renderer_) renderer_->RemoveOverlay(this);
}

void PopupMgr::ShowPopupText(std::string_view text) {
    Prune();
    texts_.push_back(
        {std::string(text), engine::Time::realtimeSinceStartup() + GameConfig::TIME_HIDE_POPUP_TEXT});
}

const std::vector<PopupMgr::PopupText>& PopupMgr::popupTexts() {
    Prune();
    return texts_;
}

void PopupMgr::Prune() {
    const double now = engine::Time::realtimeSinceStartup();
    std::erase_if(texts_, [now](const PopupText& t) { return t.hideAt <= now; });
}

void PopupMgr::RenderOverlay(engine::ScreenContext& ctx) {
    Prune();
    if (texts_.empty()) return;
    const float w = static_cast<float>(ctx.width()), h = static_cast<float>(ctx.height());
    const float size = std::max(18.0f, std::min(w, h) * 0.05f);
    const float pad = size * 0.45f, gap = size * 0.35f;
    float y = h * 0.32f;
    for (const PopupText& t : texts_) {
        const engine::Vec2 textSize = ctx.MeasureText(t.text, size);
        const engine::Vec2 box{textSize.x + 2 * pad, textSize.y + pad};
        const engine::Rect r{{(w - box.x) * 0.5f, y}, {(w + box.x) * 0.5f, y + box.y}};
        ctx.FillRect(r, engine::Color(0.08f, 0.09f, 0.13f, 0.82f));
        ctx.DrawText(t.text, r.center(), size, engine::Color(1.0f, 0.93f, 0.72f, 1.0f), {0.5f, 0.5f});
        y += box.y + gap;
    }
}
