// What canvases draw: sort order, the pressed look, clipping, nine-slicing, text without a font, and
// the kept picture of a canvas that is drawn again only when what it shows changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Draws real frames off screen and reads single pixels back to check what canvases show. Widgets
// are changed first, DrawFrame then runs one engine frame and stores the result, and At reads that
// stored picture until the next DrawFrame replaces it. Sample points are derived from screenRect
// and the canvas scale, so they fall on a chosen side of an edge. Where there is no camera the
// background is opaque black; the last test uses a grey camera background instead.
constexpr uint32_t RED = 0xFF0000FFu, BLUE = 0x0000FFFFu, BLACK = 0x000000FFu;

// The screen is 360 x 640, where a canvas unit is 640 / 2500 = 0.256 pixels: a 400-unit square
// covers about 102 pixels.
struct UiRenderTest : UiFixture {
    void SetUp() override {
        UiFixture::SetUp();
        OpenScreen(360, 640);
    }
    // Splits 0xRRGGBBAA into its bytes, the same layout At returns, so a painted colour can be
    // compared directly with a drawn pixel. `r` must carry an Image, which MakeRect adds by
    // default.
    Image* Paint(UIRect* r, uint32_t rgba) {
        Image* img = r->GetComponent<Image>();
        img->color =
            Color::Rgba8(uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba));
        return img;
    }
    // Returned as int so that a sum such as Red(normal) - 20 stays signed.
    static int Red(uint32_t c) { return static_cast<int>(c >> 24); }
};

TEST_F(UiRenderTest, CanvasesDrawInSortOrderAndHiddenOnesNotAtAll) {
    Canvas* popup = MakeCanvas("CanvasPopupGeneral", 4);  // shown first, drawn last
    Canvas* home = MakeCanvas("CanvasHome", 0);
    Paint(MakeRect(*home, "panel", {0.5f, 0.5f}, {}, {800, 800}), RED);
    UIRect* dialog = MakeRect(*popup, "dialog", {0.5f, 0.5f}, {}, {400, 400});
    Paint(dialog, BLUE);
    DrawFrame();
    Vec2 mid{180, 320};
    EXPECT_EQ(At(mid), BLUE);
    // 300 units from the middle is outside the dialog, which reaches 200, and inside the panel,
    // which reaches 400.
    EXPECT_EQ(At(mid + Vec2{300, 0} * home->scale()), RED);
    EXPECT_EQ(At({5, 5}), BLACK) << "no camera: the cleared screen";
    popup->Hide();
    DrawFrame();
    EXPECT_EQ(At(mid), RED);
    // Raised while the popup is hidden, so the popup is the last one shown and must still be drawn
    // below.
    home->sortOrder = 9;  // raised above the popup canvas
    popup->Show();
    DrawFrame();
    EXPECT_EQ(At(mid), RED);
}

TEST_F(UiRenderTest, APressedButtonIsDrawnDarkerAndSmallerUntilReleased) {
    Canvas* c = MakeCanvas("Canvas");
    Button* b = MakeButton(*c, "bt_ok", {0.5f, 0.5f}, {}, {600, 300});
    Paint(b->GetComponent<UIRect>(), 0xC8C8C8FFu);
    DrawFrame();
    Rect r = b->uiRect().screenRect();
    // Two pixels inside the resting left edge. The rectangle is read before the press, so this
    // point stays put while the drawn button shrinks away from it.
    Vec2 nearEdge{r.min.x + 2, r.center().y};
    uint32_t normal = At(r.center());
    EXPECT_EQ(At(nearEdge), normal);

    engine.input.FeedPointerDown(r.center());
    DrawFrame();
    EXPECT_LT(Red(At(r.center())), Red(normal) - 20) << "darker while pressed";
    // With no camera, the strip the button gave up shows the black clear colour.
    EXPECT_EQ(At(nearEdge), BLACK) << "and slightly smaller";
    engine.input.FeedPointerUp();
    DrawFrame();
    EXPECT_EQ(At(r.center()), normal);
    EXPECT_EQ(b->clickCount(), 1);
}

TEST_F(UiRenderTest, ScrollListsClipWhatLiesOutsideTheirView) {
    Canvas* c = MakeCanvas("Canvas");
    UIRect* view = MakeRect(*c, "ScrollView", {0.5f, 0.5f}, {}, {600, 600}, false);
    view->gameObject().AddComponent<ScrollList>();
    UIRect* content = MakeRect(*view, "Content", {0.5f, 1}, {}, {600, 1800});
    // Hung from the view's top edge, the 1800-unit content runs 1200 units past the bottom of the
    // 600-unit view, so the sample 3 pixels below the view would be red without clipping.
    content->SetPivot({0.5f, 1});
    Paint(content, RED);
    DrawFrame();
    Rect v = view->screenRect();
    EXPECT_EQ(At({v.center().x, v.max.y - 2}), RED);
    EXPECT_EQ(At({v.center().x, v.max.y + 3}), BLACK);
}

TEST_F(UiRenderTest, NineSlicedImagesKeepTheirCornersAtAnySize) {
    // 8 x 8 texels: a 2-texel blue frame around red.
    Texture tex(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tex.SetPixelRgba8(x, y, (x < 2 || y < 2 || x > 5 || y > 5) ? BLUE : RED);
    // Point filtering keeps blue and red from blending at the frame's inner edge, so exact colours
    // can be compared.
    tex.filterMode = FilterMode::Point;
    Sprite sprite;
    sprite.texture = &tex;
    sprite.rect = {0, 0, 8, 8};
    Canvas* c = MakeCanvas("Canvas");
    UIRect* r = MakeRect(*c, "panel", {0.5f, 0.5f}, {}, {1000, 500});
    Image* img = r->GetComponent<Image>();
    // The image is given the address of a local sprite, which in turn points at the local texture;
    // both must live until the frame is drawn.
    img->sprite = &sprite;
    img->SetBorder(2, 2, 2, 2);
    img->borderScale = 20;  // each border texel is 20 units: the frame is 40 units thick
    DrawFrame();
    Rect px = r->screenRect();
    float edge = 40 * c->scale();
    EXPECT_EQ(At(px.center()), RED);
    EXPECT_EQ(At({px.min.x + edge * 0.5f, px.center().y}), BLUE);
    // The frame is 40 * 0.256 = 10.2 pixels thick, so this point is just past it. Stretched whole,
    // two texels of eight would take a quarter of the 256-pixel width, 64 pixels, and the point
    // would be blue.
    EXPECT_EQ(At({px.min.x + edge + 3, px.center().y}), RED) << "the frame did not stretch with the panel";
    EXPECT_EQ(At({px.center().x, px.max.y - edge * 0.5f}), BLUE);
}

TEST_F(UiRenderTest, TextWithoutItsFontFallsBackAndStillDraws) {
    std::vector<std::string> warnings;
    // The sink writes to a local vector, so it has to be taken out again before the test returns.
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    engine.renderer.text().SetFontPath("/nonexistent/NoSuchFont.ttf");
    Canvas* c = MakeCanvas("Canvas");
    UIRect* r = MakeRect(*c, "txt_title", {0.5f, 0.5f}, {}, {1200, 600}, false);
    auto* text = r->gameObject().AddComponent<Text>();
    text->SetText("SAVE DONE AND A LONG LINE THAT WRAPS");
    text->fontSize = 100;
    text->color = Color::Rgba8(255, 0, 0);
    DrawFrame();
    // Reset ahead of the ASSERT below, which leaves the function when it fails.
    Log::SetSink({});
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("NoSuchFont"), std::string::npos);
    EXPECT_GE(text->lineCount(), 2) << "wrapped within the rectangle";
    Rect px = r->screenRect();
    int red = 0, outside = 0;
    for (int y = 0; y < frame->height(); ++y)
        for (int x = 0; x < frame->width(); ++x) {
            // Tests the middle of the pixel against the rectangle; At cuts the half off again and
            // reads the same pixel.
            Vec2 p{x + 0.5f, y + 0.5f};
            // Skips the black background and faint letter edges, so only clearly red pixels are
            // counted.
            if (Red(At(p)) < 128) continue;
            (px.Contains(p) ? red : outside)++;
        }
    EXPECT_GT(red, 50) << "the box font drew the letters";
    EXPECT_EQ(outside, 0) << "within the rectangle";
}

// Every kind of change shows in the very frame it is made; a frame that changes nothing draws nothing
// again, and the kept picture is composed over the world as if drawn straight onto it.
TEST_F(UiRenderTest, KeptCanvasPictureShowsEveryChangeAtOnce) {
    GameObject* camObject = GameObject::Create("cam");
    auto* cam = camObject->AddComponent<Camera>();
    // Not black, so the world showing through or uncovered by a hidden widget can be told from an
    // empty screen.
    cam->backgroundColor = Color::Rgba8(0x40, 0x40, 0x40);
    Canvas* c = MakeCanvas("Canvas");
    UIRect* panel = MakeRect(*c, "panel", {0.5f, 0.5f}, {-300, 0}, {400, 400});
    Paint(panel, RED);
    UIRect* glass = MakeRect(*c, "glass", {0.5f, 0.5f}, {300, 0}, {400, 400});
    Paint(glass, 0x0000FF80u);
    UIRect* labelRect = MakeRect(*c, "label", {0.5f, 0.5f}, {0, 600}, {1200, 300}, false);
    auto* label = labelRect->gameObject().AddComponent<Text>();
    label->SetText("ONE");
    label->fontSize = 200;
    Button* button = MakeButton(*c, "bt", {0.5f, 0.5f}, {0, -600}, {500, 300});
    Paint(&button->uiRect(), RED);
    DrawFrame();
    // Reads the last frame's count of redrawn overlays; with one canvas it is 1 when the picture
    // was drawn anew and 0 when the kept one was used.
    const auto redrawn = [&] { return engine.renderer.lastFrame().overlaysRedrawn; };
    EXPECT_EQ(redrawn(), 1);
    // Half-covering blue over the grey world: 0x40 / 2 + 0 and 0x40 / 2 + 0xFF / 2, give or take rounding.
    uint32_t through = At(Centre(*glass));
    EXPECT_NEAR(static_cast<int>(through >> 24), 0x20, 2);
    EXPECT_NEAR(static_cast<int>((through >> 8) & 0xFF), 0x9F, 2);
    EXPECT_EQ(At(Centre(*panel)), RED);

    // The label's pixels, to see a new text.
    auto labelPixels = [&] {
        std::vector<uint32_t> v;
        // Takes every second pixel both ways from whatever frame is current, so it has to be
        // called after the DrawFrame it is meant to examine.
        Rect px = labelRect->screenRect();
        for (float y = px.min.y; y < px.max.y; y += 2)
            for (float x = px.min.x; x < px.max.x; x += 2) v.push_back(At({x, y}));
        return v;
    };
    DrawFrame();
    EXPECT_EQ(redrawn(), 0) << "nothing changed";
    const std::vector<uint32_t> one = labelPixels();

    label->SetText("TWO");
    DrawFrame();
    EXPECT_EQ(redrawn(), 1);
    EXPECT_NE(labelPixels(), one) << "a new label shows at once";

    Paint(panel, BLUE);
    DrawFrame();
    EXPECT_EQ(At(Centre(*panel)), BLUE) << "a new colour shows at once";

    // Taken before the move, since Centre would afterwards give the new place.
    Vec2 oldCentre = Centre(*panel);
    panel->SetAnchoredPosition({-300, 300});
    DrawFrame();
    // Up is positive in placement but negative on screen, so 300 units up is 76.8 pixels less in
    // y.
    EXPECT_EQ(At(oldCentre - Vec2{0, 300 * c->scale()}), BLUE);
    // 150 units below the old centre lies inside the old 400-unit square and outside the moved
    // one, whose lower edge is now 100 units above that centre.
    EXPECT_EQ(At(oldCentre + Vec2{0, 150 * c->scale()}), 0x404040FFu) << "a moved rectangle leaves its place";

    panel->gameObject().SetActive(false);
    DrawFrame();
    EXPECT_EQ(At(oldCentre), 0x404040FFu) << "a hidden rectangle goes at once";

    // Held down, the button shows its pressed tint; let go, its own colour again.
    engine.input.FeedPointerDown(Centre(*button));
    DrawFrame();
    EXPECT_EQ(redrawn(), 1);
    EXPECT_NE(At(Centre(*button)), RED);
    engine.input.FeedPointerUp();
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(At(Centre(*button)), RED);

    // Shown again after hiding, it draws anew.
    c->Hide();
    DrawFrame();
    EXPECT_EQ(At(Centre(*button)), 0x404040FFu);
    c->Show();
    DrawFrame();
    // The content is the same as before hiding, yet showing the canvas must count as a change.
    EXPECT_EQ(redrawn(), 1);
    EXPECT_EQ(At(Centre(*button)), RED);
}

}  // namespace
