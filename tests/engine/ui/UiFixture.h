#pragma once
// An engine with a screen size and helpers to build canvases and widgets in code and to press them
// through the input layer, as a player would.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/UIRect.h"

namespace ui_test {

constexpr float FRAME = 1.0f / 60.0f;

struct UiFixture : ::testing::Test {
    // An off-screen frame when a test draws (declared first so the scene goes before it).
    std::unique_ptr<engine::Platform> platform;
    engine::Engine engine;
    std::unique_ptr<engine::Texture> frame;

    void SetUp() override {
        engine::RegisterUiComponents();
        engine.renderer.SetScreenSize(720, 1280);
    }

    void OpenScreen(int w, int h) {
        engine.renderer.SetDevice(nullptr);
        if (!platform) platform = engine::CreateHeadlessPlatform();
        std::string error;
        ASSERT_TRUE(platform->Init(w, h, error)) << error;
        engine.renderer.SetDevice(&platform->device());
    }
    // Runs a frame and keeps what it drew.
    void DrawFrame() {
        Tick();
        platform->Present();
        frame = platform->ReadFrame();
        ASSERT_TRUE(frame);
    }
    // The drawn pixel at screen coordinates (origin top left, y down), as 0xRRGGBBAA.
    uint32_t At(engine::Vec2 px) const {
        return frame->GetPixelRgba8(static_cast<int>(px.x), frame->height() - 1 - static_cast<int>(px.y));
    }

    engine::Canvas* MakeCanvas(const char* name, int sortOrder = 0) {
        engine::GameObject* g = engine::GameObject::Create(name);
        auto* c = g->AddComponent<engine::Canvas>();
        c->sortOrder = sortOrder;
        return c;
    }
    // A rectangle anchored at one point of its parent, `pos` from it, with an optional picture.
    engine::UIRect* MakeRect(engine::Component& parent, const char* name, engine::Vec2 anchor,
                             engine::Vec2 pos, engine::Vec2 size, bool isImage = true) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform().SetParent(&parent.transform(), false);
        auto* r = g->AddComponent<engine::UIRect>();
        r->Place(anchor, pos, size);
        if (isImage) g->AddComponent<engine::Image>();
        return r;
    }
    engine::Button* MakeButton(engine::Component& parent, const char* name, engine::Vec2 anchor,
                               engine::Vec2 pos, engine::Vec2 size, int* clicks = nullptr) {
        engine::UIRect* r = MakeRect(parent, name, anchor, pos, size);
        auto* b = r->gameObject().AddComponent<engine::Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    void Tick(int frames = 1) { engine.Run(frames, FRAME); }
    // Down at `px`, one frame, up, one frame.
    void Tap(engine::Vec2 px) {
        engine.input.FeedPointerDown(px);
        Tick();
        engine.input.FeedPointerUp();
        Tick();
    }
    // Down at `from`, `steps` frames moving to `to`, up.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
        engine.input.FeedPointerDown(from);
        Tick();
        for (int i = 1; i <= steps; ++i) {
            engine.input.FeedPointerMove(engine::Vec2::Lerp(from, to, static_cast<float>(i) / steps));
            Tick();
        }
        engine.input.FeedPointerUp();
        Tick();
    }
    static engine::Vec2 Centre(engine::Component& c) {
        return c.gameObject().GetComponent<engine::UIRect>()->screenRect().center();
    }
};

}  // namespace ui_test
