// Frames drawn off-screen and read back: placement, tint, order, batching, targets, overlays.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/Layers.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenContext.h"
#include "tests/common/HeadlessFixture.h"

using namespace engine;
using namespace render_test;

namespace {

// The sampled pixels rest on a view of 10 x 10 units at 10 pixels per unit: world (x, y) appears
// at pixel (50 + 10x, 50 - 10y).
struct RenderFrameTest : HeadlessFixture {};

TEST_F(RenderFrameTest, ColouredSquareAtTheCentreOverTheBackground) {
    MakeCamera(GREY);
    // Covers pixels 40 to 60 on both axes, so (41, 41) is just inside a corner and (38, 50) just
    // outside the left edge.
    Square({0, 0}, 2, RED);
    Square({3, 3}, 1, GREEN);
    Frame();
    EXPECT_EQ(Hex(At(50, 50)), Hex(RED));
    EXPECT_EQ(Hex(At(41, 41)), Hex(RED)) << "2 units at 10 px per unit reach 10 px out";
    EXPECT_EQ(Hex(At(38, 50)), Hex(GREY));
    EXPECT_EQ(Hex(At(80, 20)), Hex(GREEN)) << "world (3, 3) is up and right: y runs down on screen";
    // The place where the green square would be if y were not turned over.
    EXPECT_EQ(Hex(At(80, 80)), Hex(GREY));
    EXPECT_EQ(Hex(At(2, 2)), Hex(GREY));
}

// An 8 x 8 picture, 4 texels per unit, pivot at the bottom left: red bottom-left quarter, blue bottom-right,
// green top half. Samples sit well inside each part.
TEST_F(RenderFrameTest, SpritesFollowPivotScaleRotationMirrorsAndFlips) {
    // Row 0 is the bottom row of the picture, so y >= 4 fills the top half.
    Texture tex(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tex.SetPixelRgba8(x, y, y >= 4 ? GREEN : x < 4 ? RED : BLUE);
    // Point filtering keeps the colours from mixing where the quarters meet.
    tex.filterMode = FilterMode::Point;
    // 8 texels at 4 per unit make the sprite 2 units wide and high, and with its pivot at (0, 0)
    // it covers 0 to 2 on both axes when unturned.
    Sprite sprite{&tex, {0, 0, 8, 8}, {0, 0}, 4.0f, "quarters"};
    MakeCamera(GREY);
    GameObject* g = GameObject::Create("quarters");
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = &sprite;

    // The samples are the plain ones carried through each transform. A turn by 90 degrees takes
    // (x, y) to (-y, x), so blue goes from (1.6, 0.4) to (-0.4, 1.6). A vertical flip followed by
    // 180 degrees takes (x, y) to (-x, y), the same as a mirror in x.
    const struct {
        const char* name;
        float angle;
        Vec3 scale;
        bool flipX, flipY;
        Vec2 red, blue, green, empty;  // world points, the last one outside the sprite
    } cases[] = {
        {"plain", 0, {1, 1, 1}, false, false, {0.4f, 0.4f}, {1.6f, 0.4f}, {1, 1.6f}, {-0.5f, 0.5f}},
        {"turned 90", 90, {1, 1, 1}, false, false, {-0.4f, 0.4f}, {-0.4f, 1.6f}, {-1.6f, 1}, {0.5f, 0.5f}},
        {"scaled", 0, {2, 2, 1}, false, false, {0.8f, 0.8f}, {3.2f, 0.8f}, {2, 3.2f}, {1, -1}},
        {"mirrored x", 0, {-1, 1, 1}, false, false, {-0.4f, 0.4f}, {-1.6f, 0.4f}, {-1, 1.6f}, {0.5f, 0.5f}},
        {"mirrored y", 0, {1, -1, 1}, false, false, {0.4f, -0.4f}, {1.6f, -0.4f}, {1, -1.6f}, {0.5f, 0.5f}},
        {"flipX", 0, {1, 1, 1}, true, false, {-0.4f, 0.4f}, {-1.6f, 0.4f}, {-1, 1.6f}, {0.5f, 0.5f}},
        {"flipY turned 180",
         180,
         {1, 1, 1},
         false,
         true,
         {-0.4f, 0.4f},
         {-1.6f, 0.4f},
         {-1, 1.6f},
         {0.5f, -0.5f}},
    };
    for (const auto& c : cases) {
        // One object serves all cases, so every setting is written each time and nothing carries
        // over from the case before.
        g->transform().SetEulerAngles({0, 0, c.angle});
        g->transform().SetLocalScale(c.scale);
        sr->flipX = c.flipX;
        sr->flipY = c.flipY;
        Frame();
        EXPECT_EQ(Hex(AtWorld(c.red)), Hex(RED)) << c.name;
        EXPECT_EQ(Hex(AtWorld(c.blue)), Hex(BLUE)) << c.name;
        EXPECT_EQ(Hex(AtWorld(c.green)), Hex(GREEN)) << c.name;
        EXPECT_EQ(Hex(AtWorld(c.empty)), Hex(GREY)) << c.name;
    }
}

TEST_F(RenderFrameTest, TintMultipliesTheTextureAndAlphaBlends) {
    MakeCamera(0x000000FFu);
    Square({-2, 0}, 2, 0x80FF40FFu);    // opaque tint of a white texture
    Square({2, 0}, 2, 0xFF000080u);     // half-transparent red over black
    // The last argument is a sorting order of 1, which places this square over the red one.
    Square({2, 0}, 1, 0x0000FF80u, 1);  // half blue over that
    Frame();
    // Compares the four channels one by one and allows 3 levels of difference, since blending
    // rounds and 0x80 is not exactly half of 255.
    auto near = [](uint32_t got, uint32_t want) {
        for (int s = 24; s >= 0; s -= 8)
            if (std::abs(int((got >> s) & 0xFF) - int((want >> s) & 0xFF)) > 3) return false;
        return true;
    };
    EXPECT_TRUE(near(At(30, 50), 0x80FF40FFu)) << Hex(At(30, 50));
    // The red square spans pixels 60 to 80 and the blue one 65 to 75, so x = 76 shows red over
    // black alone.
    EXPECT_TRUE(near(At(76, 50), 0x800000FFu)) << Hex(At(76, 50));
    // Blue covers half of what is there: the red of 0x80 drops to about 0x40 and blue adds about
    // 0x80.
    EXPECT_TRUE(near(At(70, 50), 0x400080FFu)) << Hex(At(70, 50));
}

// Draws straight through the context, as particle effects and custom shapes do.
struct Shapes : Renderable {
    void Render(RenderContext& ctx) override {
        // Half the diagonal of a 2 x 2 square is about 1.41, so the turned quad reaches y = 1.41,
        // though the unturned one would end at 1.
        ctx.DrawQuad({-2, 0}, {2, 2}, 45, {0, 0, 1, 1});  // a diamond
        // The slanted side runs along x + y = 1: the sample (1.5, -2.5) is below it and (3.5,
        // -0.5) above.
        const Vec2 tri[3] = {{1, -3}, {4, -3}, {1, 0}};
        const Color colors[3] = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
        ctx.DrawTriangles(tri, colors, nullptr, 3, nullptr);
        ctx.SetBlendMode(BlendMode::Additive);
        // The two quads span x from 1 to 3 and from 1.5 to 3.5, which leaves a strip of each
        // colour alone and an overlap. Over a black background a single additive layer keeps its
        // own colour.
        ctx.DrawQuad({2, 2}, {2, 2}, 0, {1, 0, 0, 1});
        ctx.DrawQuad({2.5f, 2}, {2, 2}, 0, {0, 1, 0, 1});
    }
};

TEST_F(RenderFrameTest, CustomRenderableDrawsTurnedQuadsTrianglesAndAdditiveBlends) {
    MakeCamera(0x000000FFu);
    GameObject::Create("shapes")->AddComponent<Shapes>();
    Frame();
    EXPECT_EQ(Hex(AtWorld({-2, 1.3f})), Hex(BLUE)) << "a corner of the diamond points up";
    EXPECT_EQ(Hex(AtWorld({-1.2f, 0.8f})), Hex(0x000000FFu)) << "where the unturned square would be";
    EXPECT_EQ(Hex(AtWorld({1.5f, -2.5f})), Hex(RED));
    EXPECT_EQ(Hex(AtWorld({3.5f, -0.5f})), Hex(0x000000FFu)) << "the other side of the diagonal";
    EXPECT_EQ(Hex(AtWorld({1.2f, 2})), Hex(RED));
    EXPECT_EQ(Hex(AtWorld({2.2f, 2})), Hex(0xFFFF00FFu)) << "red plus green";
    EXPECT_EQ(Hex(AtWorld({3.3f, 2})), Hex(GREEN));
}

// Two squares lie in exactly the same place, so the centre pixel shows which one was drawn last.
TEST_F(RenderFrameTest, SortingLayerThenOrderThenRegistrationDecideWhatIsOnTop) {
    MakeCamera(GREY);
    auto* a = Square({0, 0}, 2, RED);
    auto* b = Square({0, 0}, 2, BLUE);  // registered after a
    // Ordered by layer first, then order, then registration: layer 1 with order 0 beats layer 0
    // with order 100.
    const struct {
        int layerA, orderA, layerB, orderB;
        uint32_t top;
    } cases[] = {
        {0, 0, 0, 0, BLUE},                         // tie: later registration on top
        {0, 5, 0, 0, RED},                          // higher order on top
        {0, -1, 0, -2, RED},  {1, 0, 0, 100, RED},  // the sorting layer is compared first
        {0, 100, 1, 0, BLUE},
    };
    for (const auto& c : cases) {
        a->sortingLayer = c.layerA;
        a->sortingOrder = c.orderA;
        b->sortingLayer = c.layerB;
        b->sortingOrder = c.orderB;
        Frame();
        EXPECT_EQ(Hex(At(50, 50)), Hex(c.top))
            << c.layerA << "/" << c.orderA << " vs " << c.layerB << "/" << c.orderB;
    }
    // Re-enabling registers anew: a now ties after b.
    a->sortingLayer = b->sortingLayer = a->sortingOrder = b->sortingOrder = 0;
    // With all sorting values back at 0 only registration decides, and switching a off and on
    // moves it behind b in that order and so on top.
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(Hex(At(50, 50)), Hex(RED));
}

TEST_F(RenderFrameTest, SameTextureDrawsBatchAndTheViewCulls) {
    // Cached layers would change how many calls a frame takes, and the counts below are of the
    // plain path.
    engine.renderer.SetLayerCaching(false);  // counts the calls of drawing every sprite
    MakeCamera(GREY);
    // Turned squares need triangles; those with one texture go in one geometry call.
    for (int i = 0; i < 40; ++i) {
        // The centres run from x = -4.5 to 3.3, so all 40 are in view; the rising order keeps them
        // in one run with no other texture between them.
        auto* s = Square({-4.5f + 0.2f * static_cast<float>(i), 0}, 0.1f, RED, i);
        s->transform().SetEulerAngles({0, 0, 30});
    }
    Square({50, 50}, 1, GREEN);  // far outside the view
    Frame();
    const auto& stats = engine.renderer.lastFrame();
    EXPECT_EQ(stats.drawn, 40);
    EXPECT_EQ(stats.culled, 1);
    // Forty sprites share a texture, so they end up in a single call, and none qualifies as a copy
    // while turned.
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.copies, 0);

    // Alternating textures break the batch at every change.
    Texture other(1, 1);
    other.Fill(Color::White());
    // One texel at 10 per unit is 0.1 units, which at 10 pixels per unit is exactly one pixel.
    // That makes the upright version eligible for a plain copy later.
    Sprite otherSprite{&other, {0, 0, 1, 1}, {0.5f, 0.5f}, 10, "other"};
    std::vector<SpriteRenderer*> extra;
    for (int i = 0; i < 4; ++i) {
        auto* s = Square({0, 0}, 1, BLUE, 100 + i);
        s->transform().SetEulerAngles({0, 0, 30});
        // Orders 100 to 103 alternate between the builtin texture and the other one, so batching
        // them together would break the drawing order.
        if (i % 2) s->sprite = &otherSprite;
        extra.push_back(s);
    }
    Frame();
    // [the 40, builtin] [other] [builtin] [other]
    EXPECT_EQ(engine.renderer.lastFrame().drawCalls, 4);

    // Upright, the ones drawn texel for pixel go as rectangle copies between the batches; the
    // scaled ones stay triangles (a scaled copy costs the software renderer a picture per copy).
    // The order holds either way.
    for (SpriteRenderer* s : extra) s->transform().SetEulerAngles({0, 0, 0});
    extra[2]->color = Rgba(GREEN);  // the top one of the two builtin squares (the others are 1 px)
    Frame();
    // The two one-pixel sprites become copies. The 40 squares and the first extra form one batch,
    // and the second builtin extra, cut off by a copy, forms another.
    EXPECT_EQ(engine.renderer.lastFrame().copies, 2);
    EXPECT_EQ(engine.renderer.lastFrame().drawCalls, 2);
    EXPECT_EQ(Hex(At(50, 50)), Hex(GREEN));
}

TEST_F(RenderFrameTest, AFlippedSpriteIsCulledWhereItIsDrawn) {
    // Pivot at the left edge: flipped, the sprite lies left of its object, inside the view.
    Sprite sprite{Resources::LoadSprite("builtin/square")->texture, {0, 0, 4, 4}, {0, 0}, 2, "left pivot"};
    MakeCamera(GREY);
    // The view ends at x = 5. Unflipped the sprite would cover 5.5 to 7.5 and be out of sight;
    // flipped it covers 3.5 to 5.5. Culling must therefore use the flipped bounds.
    SpriteRenderer* s = Square({5.5f, 0}, 1, RED);
    s->sprite = &sprite;
    const struct {
        bool flipX, flipY;
        Vec2 place, inside;
    } cases[] = {{true, false, {5.5f, 0}, {4.5f, 0.5f}}, {false, true, {0, 5.5f}, {0.5f, 4.5f}}};
    for (const auto& c : cases) {
        s->flipX = c.flipX;
        s->flipY = c.flipY;
        // The second case does the same vertically: at y = 5.5 the flipped sprite covers 3.5 to
        // 5.5.
        s->transform().SetPosition({c.place, 0});
        Frame();
        EXPECT_EQ(Hex(AtWorld(c.inside)), Hex(RED)) << c.flipX << c.flipY;
        EXPECT_EQ(engine.renderer.lastFrame().culled, 0);
    }
}

TEST_F(RenderFrameTest, TexelsChangedAfterDrawingShowOnceApplied) {
    Texture tex(1, 1);
    tex.SetPixelRgba8(0, 0, RED);
    tex.filterMode = FilterMode::Point;
    // One texel at 0.5 per unit makes a sprite 2 units wide, enough to cover the centre pixel.
    Sprite sprite{&tex, {0, 0, 1, 1}, {0.5f, 0.5f}, 0.5f, "dot"};
    MakeCamera(GREY);
    // The white tint leaves the texel's own colour unchanged.
    Square({0, 0}, 1, 0xFFFFFFFFu)->sprite = &sprite;
    Frame();
    EXPECT_EQ(Hex(At(50, 50)), Hex(RED));
    tex.SetPixelRgba8(0, 0, GREEN);
    // Apply marks the edited texels for the next frame; the texture had already been drawn with
    // its old colour.
    tex.Apply();
    Frame();
    EXPECT_EQ(Hex(At(50, 50)), Hex(GREEN));
    EXPECT_EQ(platform->device().uploads(), 1);
}

TEST_F(RenderFrameTest, CamerasDrawByDepthWithTheirCullingMask) {
    Layers::Define(8, "rtest_a");
    Camera* first = MakeCamera(GREY);
    // Despite its name this camera draws last, because cameras go from low depth to high, whatever
    // order they were created in.
    first->depth = 5;
    // All layers except 8, so the red square is left to the other camera.
    first->cullingMask = ~(1u << 8);
    GameObject* g = GameObject::Create("second");
    auto* second = g->AddComponent<Camera>();
    second->depth = 0;  // drawn before the first
    second->backgroundColor = Rgba(GREEN);
    auto* hidden = Square({0, 0}, 2, RED);
    hidden->gameObject().SetLayer(8);
    Square({3, 0}, 2, BLUE);
    Frame();
    EXPECT_EQ(engine.renderer.lastFrame().cameras, 2);
    // The second camera did draw red here, but the clear that follows wipes it, and the mask keeps
    // it from being drawn again.
    EXPECT_EQ(Hex(At(50, 50)), Hex(GREY)) << "the deeper camera cleared over the other and skips layer 8";
    EXPECT_EQ(Hex(At(80, 50)), Hex(BLUE));
    first->isClearing = false;
    // Now the later camera adds only what its mask lets through, so the red square and the green
    // background of the earlier one stay visible.
    Frame();
    EXPECT_EQ(Hex(At(50, 50)), Hex(RED)) << "without clearing, what the first camera drew stays";
    EXPECT_EQ(Hex(At(5, 5)), Hex(GREEN));
}

TEST_F(RenderFrameTest, CameraWithARenderTextureDrawsOffScreen) {
    MakeCamera(GREY);
    RenderTexture target(40, 20);
    GameObject* g = GameObject::Create("offscreen");
    // The screen camera's view ends at x = 5, so neither camera sees the other's place.
    g->transform().SetPosition({20, 0, 0});  // looks at a place the screen camera does not see
    auto* cam = g->AddComponent<Camera>();
    // The view is 4 units high over 20 pixels, or 5 pixels per unit, so the unit square covers
    // about 5 pixels around (20, 10).
    cam->orthographicSize = 2;
    cam->backgroundColor = Rgba(BLUE);
    cam->targetTexture = &target;
    Square({20, 0}, 1, RED);
    // Size and aspect come from the target, 40 / 20 = 2, and not from the screen.
    EXPECT_EQ(cam->pixelWidth(), 40);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    Frame();
    auto pic = target.ReadPixels();
    ASSERT_TRUE(pic);
    ASSERT_EQ(pic->width(), 40);
    ASSERT_EQ(pic->height(), 20);
    EXPECT_EQ(Hex(pic->GetPixelRgba8(20, 10)), Hex(RED));
    EXPECT_EQ(Hex(pic->GetPixelRgba8(20, 2)), Hex(BLUE));
    EXPECT_EQ(Hex(pic->GetPixelRgba8(2, 10)), Hex(BLUE));
    EXPECT_EQ(Hex(At(50, 50)), Hex(GREY)) << "nothing of the off-screen pass reaches the screen";
}

TEST_F(RenderFrameTest, ReadBackSavedAsPngLoadsWithTheSamePixels) {
    MakeCamera(GREY);
    Square({-1, 1}, 3, RED);
    // Half-transparent, so the saved picture also holds blended values and not only pure colours.
    Square({2, -2}, 2, 0x00FF0080u);
    Frame();
    // The process id keeps test processes that run at the same time from writing to the same file.
    auto file =
        std::filesystem::temp_directory_path() / ("render_frame_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(frame->SavePng(file.string()));
    auto loaded = Texture::LoadPng(file.string());
    // Removed before the checks, so a failed load does not leave the file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), width);
    EXPECT_EQ(loaded->height(), height);
    // Compares the whole pixel buffer; the single sample below also pins down the orientation.
    EXPECT_TRUE(loaded->data() == frame->data());
    // Texture rows count from the bottom: the square's centre, world (-1, 1), is 40 pixels from
    // the top and so at row 60.
    EXPECT_EQ(Hex(loaded->GetPixelRgba8(40, 60)), Hex(RED));
}

struct Panel : Overlay {
    Rect px;
    uint32_t color;
    // The order belongs to the base class, so it is assigned in the body and not in the
    // initialiser list.
    Panel(Rect r, uint32_t c, int order) : px(r), color(c) { overlayOrder = order; }
    void RenderOverlay(ScreenContext& ctx) override { ctx.FillRect(px, HeadlessFixture::Rgba(color)); }
};

// Fills most of the screen through a clip rectangle, then a corner without it.
struct Clipped : Overlay {
    void RenderOverlay(ScreenContext& ctx) override {
        // A local passed by address, so the clip is reset before this method returns and the
        // rectangle goes away.
        Rect clip{{50, 50}, {70, 70}};
        ctx.SetClipRect(&clip);
        ctx.FillRect({{10, 10}, {90, 90}}, HeadlessFixture::Rgba(GREEN));
        ctx.SetClipRect(nullptr);
        // Lies wholly outside the clip above, so it shows only if the clip has really been lifted.
        ctx.FillRect({{0, 90}, {10, 100}}, HeadlessFixture::Rgba(BLUE));
    }
};

TEST_F(RenderFrameTest, OverlaysDrawInScreenPixelsAfterTheCameras) {
    MakeCamera(GREY);
    Square({0, 0}, 10, RED);  // fills the view
    // The panel with the higher order is added first, so that adding order alone would give the
    // wrong colour at (5, 5).
    Panel top({{0, 0}, {20, 10}}, GREEN, 1), under({{0, 0}, {30, 30}}, BLUE, 0);
    engine.renderer.AddOverlay(&top);
    engine.renderer.AddOverlay(&under);
    Frame();
    EXPECT_EQ(Hex(At(5, 5)), Hex(GREEN)) << "top-left corner, the higher overlay order last";
    EXPECT_EQ(Hex(At(25, 25)), Hex(BLUE));
    EXPECT_EQ(Hex(At(50, 50)), Hex(RED));
    // The renderer is given plain pointers to locals, so each overlay is removed before it goes
    // out of scope.
    engine.renderer.RemoveOverlay(&top);
    engine.renderer.RemoveOverlay(&under);
    Frame();
    EXPECT_EQ(Hex(At(5, 5)), Hex(RED));

    Clipped clipped;
    engine.renderer.AddOverlay(&clipped);
    Frame();
    engine.renderer.RemoveOverlay(&clipped);
    EXPECT_EQ(Hex(At(55, 55)), Hex(GREEN));
    // The fill spans 10 to 90, so this pixel and the one below are inside it and only the clip, 50
    // to 70, keeps them red.
    EXPECT_EQ(Hex(At(45, 55)), Hex(RED)) << "left of the clip";
    EXPECT_EQ(Hex(At(55, 75)), Hex(RED)) << "below the clip";
    EXPECT_EQ(Hex(At(5, 95)), Hex(BLUE)) << "clipping ends with SetClipRect(nullptr)";
}

}  // namespace
