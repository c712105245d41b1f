#pragma once
// An engine drawing into a small off-screen frame, with helpers to place sprites and read pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace render_test {

constexpr uint32_t RED = 0xFF0000FFu, GREEN = 0x00FF00FFu, BLUE = 0x0000FFFFu, GREY = 0x404040FFu;

struct HeadlessFixture : ::testing::Test {
    // Declared before the engine so the scene goes first.
    std::unique_ptr<engine::Platform> platform = engine::CreateHeadlessPlatform();
    engine::Engine engine;
    int width = 100, height = 100;

    void SetUp() override { Open(width, height); }
    void Open(int w, int h) {
        width = w;
        height = h;
        std::string error;
        ASSERT_TRUE(platform->Init(w, h, error)) << error;
        engine.renderer.SetDevice(&platform->device());
    }

    // A camera at the origin seeing 10 world units vertically (10 px per unit at 100 px).
    engine::Camera* MakeCamera(uint32_t background = GREY, float halfHeight = 5) {
        engine::GameObject* g = engine::GameObject::Create("cam");
        g->SetTag("MainCamera");
        auto* cam = g->AddComponent<engine::Camera>();
        cam->orthographicSize = halfHeight;
        cam->backgroundColor = Rgba(background);
        return cam;
    }
    engine::SpriteRenderer* Square(engine::Vec2 center, float size, uint32_t color, int order = 0) {
        engine::GameObject* g = engine::GameObject::Create("square");
        g->transform().SetPosition({center, 0});
        g->transform().SetLocalScale({size, size, 1});
        auto* sr = g->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::Resources::LoadSprite("builtin/square");
        sr->color = Rgba(color);
        sr->sortingOrder = order;
        return sr;
    }
    static engine::Color Rgba(uint32_t c) {
        return engine::Color::Rgba8(uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c));
    }

    // Renders one frame and keeps it.
    void Frame() {
        engine.Tick(1 / 60.f);
        platform->Present();
        frame = platform->ReadFrame();
        ASSERT_TRUE(frame);
    }
    // The frame's pixel at screen coordinates (origin top left, y down).
    uint32_t At(int x, int y) const { return frame->GetPixelRgba8(x, frame->height() - 1 - y); }
    uint32_t AtWorld(engine::Vec2 world) const {
        engine::Vec2 px = engine::Camera::main()->WorldToScreenPoint(world);
        return At(static_cast<int>(px.x), static_cast<int>(px.y));
    }
    std::unique_ptr<engine::Texture> frame;
};

inline std::string Hex(uint32_t c) {
    char buf[12];
    std::snprintf(buf, sizeof buf, "%08X", c);
    return buf;
}

}  // namespace render_test
