// The cached picture of still drawings: every change shows in the frame it is made, and the picture is the
// one drawing every sprite gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "tests/common/HeadlessFixture.h"

using namespace engine;
using namespace render_test;

namespace {

constexpr uint32_t YELLOW = 0xFFFF00FFu, WHITE = 0xFFFFFFFFu, CYAN = 0x00FFFFFFu;

// Draws without a draw stamp, so it is drawn anew every frame and ends the cached run below it.
struct Unstamped : Renderable {
    Vec2 at{0, 0};
    void Render(RenderContext& ctx) override { ctx.DrawQuad(at, {1.5f, 0.5f}, 20, {1, 0, 1, 1}); }
};

struct StillLayerTest : HeadlessFixture {
    // 10 x 10 texels at 10 per unit: drawn texel for pixel at the camera's 10 px per unit, so tiles go as
    // rectangle copies. Quadrants: red bottom left, blue bottom right, green top left, white top right.
    Texture tileTex{10, 10};
    Sprite tile{&tileTex, {0, 0, 10, 10}, {0.5f, 0.5f}, 10, "tile"};
    Texture skyTex{2, 2};
    Sprite sky{&skyTex, {0, 0, 2, 2}, {0.5f, 0.5f}, 2, "sky"};
    std::vector<SpriteRenderer*> tiles, grains;
    SpriteRenderer* under = nullptr;  // sorts below the tiles, but moves
    SpriteRenderer* above = nullptr;  // above the unstamped one: drawn after the cached run
    Unstamped* unstamped = nullptr;
    Camera* cam = nullptr;

    void SetUp() override {
        HeadlessFixture::SetUp();
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                tileTex.SetPixelRgba8(x, y, y < 5 ? (x < 5 ? RED : BLUE) : (x < 5 ? GREEN : WHITE));
        tileTex.filterMode = FilterMode::Point;
        tileTex.Apply();
        skyTex.SetPixelRgba8(0, 0, 0x203060FFu);
        skyTex.SetPixelRgba8(1, 0, 0x305070FFu);
        skyTex.SetPixelRgba8(0, 1, 0x6090C0FFu);
        skyTex.SetPixelRgba8(1, 1, 0x80A0E0FFu);
        skyTex.Apply();
        cam = MakeCamera(GREY);

        // A stretched backdrop on a lower sorting layer, as the game's sky is.
        SpriteRenderer* back = Square({0, 0}, 12, WHITE);
        back->sprite = &sky;
        back->transform().SetLocalScale({2, 2, 1});
        back->sortingLayer = -1;
        under = Square({-3, -1}, 0.8f, YELLOW, 0);
        // Two rows of tiles, some mirrored or turned half round (still upright rectangles).
        for (int i = 0; i < 16; ++i) {
            SpriteRenderer* t =
                Square({-3.5f + static_cast<float>(i % 8), -1.5f + static_cast<float>(i / 8)}, 1, WHITE, 1);
            t->transform().SetLocalScale({1, 1, 1});
            t->sprite = &tile;
            t->flipX = i % 3 == 1;
            t->flipY = i % 5 == 2;
            if (i % 7 == 3) t->transform().SetEulerAngles({0, 0, 180});
            tiles.push_back(t);
        }
        for (int i = 0; i < 6; ++i) {
            SpriteRenderer* g = Square({-3 + 1.1f * static_cast<float>(i), 1.6f}, 0.6f, 0xD0A060FFu, 2);
            g->sprite = Resources::LoadSprite("builtin/circle");
            g->transform().SetEulerAngles({0, 0, 17.0f * static_cast<float>(i)});
            grains.push_back(g);
        }
        GameObject* u = GameObject::Create("unstamped");
        unstamped = u->AddComponent<Unstamped>();
        unstamped->sortingOrder = 3;
        unstamped->at = {2, 3};
        above = Square({2.3f, 3}, 1, CYAN, 4);
    }

    // This frame drawn with the cache, then drawn again with every sprite: the two pictures.
    Renderer::FrameStats FrameBothWays(std::unique_ptr<Texture>& uncached) {
        Frame();
        const Renderer::FrameStats stats = engine.renderer.lastFrame();
        auto cached = std::move(frame);
        engine.renderer.SetLayerCaching(false);
        Frame();
        engine.renderer.SetLayerCaching(true);
        uncached = std::move(frame);
        frame = std::move(cached);
        return stats;
    }
    // The largest difference of one channel between the two pictures, and how many pixels differ.
    static int Differ(const Texture& a, const Texture& b, int& pixels) {
        int most = 0;
        pixels = 0;
        for (size_t i = 0; i < a.data().size(); i += 4) {
            int d = 0;
            for (size_t c = 0; c < 4; ++c)
                d = std::max(d, std::abs(int(a.data()[i + c]) - int(b.data()[i + c])));
            most = std::max(most, d);
            pixels += d > 0;
        }
        return most;
    }
};

TEST_F(StillLayerTest, EveryChangeShowsInItsFrameAndTheCachedPictureIsTheDrawnOne) {
    Frame();  // the camera's first frame draws everything
    Frame();  // its first still frame makes the cached pictures
    ASSERT_EQ(engine.renderer.lastFrame().layers, 1);

    // NONE: the kept picture as it was; DRAWN: some of it drawn again; PATCHED: only rectangles of it drawn
    // again; WHOLE: drawn whole; UNCACHED: everything drawn straight to the screen.
    enum Work { NONE, DRAWN, PATCHED, WHOLE, UNCACHED };
    const struct {
        const char* name;
        std::function<void()> change;
        Vec2 probe;       // a world point whose colour the change decides, checked in the same frame
        uint32_t colour;  // 0: anything but the tile's colours there
        Work work;
    } cases[] = {
        {"nothing changed", [] {}, {-3.75f, -1.75f}, RED, NONE},
        // It moves first, so the tiles and grains above it go into the top picture from here on.
        {"the sprite sorted below the tiles moved under one",
         [&] {
             under->transform().SetPosition({-2.4f, -1.5f, 0});
         },
         {-2.6f, -1.7f},
         BLUE,
         DRAWN},  // tile 1 is mirrored: its blue quadrant on the left, over the yellow
        {"a tile recoloured", [&] { tiles[1]->color = Rgba(YELLOW); }, {-2.75f, -1.25f}, YELLOW, PATCHED},
        {"a tile removed", [&] { tiles[2]->gameObject().SetActive(false); }, {-1.75f, -1.75f}, 0, PATCHED},
        {"a sprite added to the backdrop under the top picture",
         [&] {
             SpriteRenderer* sun = Square({3, 4}, 1, YELLOW, 5);
             sun->sortingLayer = -1;
         },
         {3, 4},
         YELLOW,
         PATCHED},
        {"a tile added",
         [&] {
             SpriteRenderer* t = Square({-0.5f, 2.5f}, 1, WHITE, 1);
             t->transform().SetLocalScale({1, 1, 1});
             t->sprite = &tile;
         },
         {-0.75f, 2.25f},
         RED,
         PATCHED},
        {"a grain moved and turned",
         [&] {
             grains[0]->transform().SetPosition({-3.3f, 2.4f, 0});
             grains[0]->transform().SetEulerAngles({0, 0, 40});
         },
         {-3.3f, 2.4f},
         0xD0A060FFu,
         PATCHED},
        {"the tiles' picture changed",
         [&] {
             tileTex.SetPixelRgba8(2, 2, YELLOW);
             tileTex.Apply();
         },
         {-3.75f, -1.75f},
         YELLOW,
         PATCHED},
        {"a tile sorted above the unstamped drawing",
         [&] { tiles[4]->sortingOrder = 5; },
         {0.25f, -1.75f},
         BLUE,
         PATCHED},
        {"the camera moved",
         [&] {
             cam->transform().SetPosition({0.5f, 0, 0});
         },
         {0.25f, -1.75f},
         BLUE,
         UNCACHED},
        {"the camera holds still again", [] {}, {0.25f, -1.75f}, BLUE, WHOLE},
        {"the grains and tiles moved",
         [&] {
             for (SpriteRenderer* g : grains) g->transform().Translate({0.35f, -0.2f, 0});
             for (SpriteRenderer* t : tiles) t->transform().Translate({0, 0.1f, 0});
         },
         {-1.55f, 1.4f},
         0xD0A060FFu,
         WHOLE},
    };
    for (const auto& c : cases) {
        c.change();
        std::unique_ptr<Texture> uncached;
        const Renderer::FrameStats stats = FrameBothWays(uncached);
        int pixels = 0;
        EXPECT_EQ(Differ(*frame, *uncached, pixels), 0) << c.name << ": " << pixels << " pixels differ";
        if (c.colour) {
            EXPECT_EQ(Hex(AtWorld(c.probe)), Hex(c.colour)) << c.name;
        } else {
            for (uint32_t tileColour : {RED, GREEN, BLUE, WHITE, YELLOW})
                EXPECT_NE(Hex(AtWorld(c.probe)), Hex(tileColour)) << c.name << ": no tile there now";
        }
        EXPECT_EQ(stats.layers, c.work == UNCACHED ? 0 : 1) << c.name;
        const bool isDrawn = stats.layerPatches + stats.layersRebuilt > 0;
        EXPECT_EQ(isDrawn, c.work != NONE && c.work != UNCACHED) << c.name;
        if (c.work == PATCHED) {
            EXPECT_EQ(stats.layersRebuilt, 0) << c.name;
        }
        if (c.work == WHOLE) {
            EXPECT_GT(stats.layersRebuilt, 0) << c.name;
        }
        // The unstamped drawing and the sprites sorted after it are drawn anew; the rest comes cached.
        EXPECT_EQ(stats.drawnDirect, c.work == UNCACHED ? stats.drawn : 2 + (tiles[4]->sortingOrder > 3))
            << c.name;
    }
}

TEST_F(StillLayerTest, FlippedTexelForPixelCopiesShowTheMirroredTile) {
    engine.renderer.SetLayerCaching(false);
    for (SpriteRenderer* t : tiles) t->gameObject().SetActive(false);
    SpriteRenderer* t = tiles[0];
    t->gameObject().SetActive(true);
    t->transform().SetPosition({0.5f, 0.5f, 0});
    t->transform().SetEulerAngles({0, 0, 0});
    const struct {
        bool flipX, flipY;
        float turn;
        uint32_t bottomLeft, topRight;
    } cases[] = {
        {false, false, 0, RED, WHITE}, {true, false, 0, BLUE, GREEN},   {false, true, 0, GREEN, BLUE},
        {true, true, 0, WHITE, RED},   {false, false, 180, WHITE, RED},
    };
    for (const auto& c : cases) {
        t->flipX = c.flipX;
        t->flipY = c.flipY;
        t->transform().SetEulerAngles({0, 0, c.turn});
        Frame();
        EXPECT_GE(engine.renderer.lastFrame().copies, 1) << "drawn as a rectangle copy";
        EXPECT_EQ(Hex(AtWorld({0.25f, 0.25f})), Hex(c.bottomLeft)) << c.flipX << c.flipY << c.turn;
        EXPECT_EQ(Hex(AtWorld({0.75f, 0.75f})), Hex(c.topRight)) << c.flipX << c.flipY << c.turn;
    }
}

}  // namespace
