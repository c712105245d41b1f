// Lines, trails and text drawn off-screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ScreenContext.h"
#include "engine/render/TextCache.h"
#include "engine/render/TrailRenderer.h"
#include "tests/common/HeadlessFixture.h"

using namespace engine;
using namespace render_test;

namespace {

struct RenderStripTest : HeadlessFixture {};

TEST_F(RenderStripTest, LineCoversItsWidthInWorldOrLocalSpace) {
    MakeCamera(GREY);
    GameObject* g = GameObject::Create("line");
    // The object stands at y = 2 while its points lie at y = 0, so the two spaces draw the line at
    // different heights.
    g->transform().SetPosition({0, 2, 0});
    auto* line = g->AddComponent<LineRenderer>();
    // The temporary vector lives until the end of this statement, which keeps the pointer valid
    // for the whole call.
    line->SetPositions(std::vector<Vec3>{{-3, 0}, {0, 0}, {3, 0}}.data(), 3);
    // Width 1 covers y from -0.5 to 0.5, so the probes at 0.4 and -0.4 hit the line and the one at
    // 0.7 misses.
    line->startWidth = line->endWidth = 1;
    line->startColor = line->endColor = Rgba(RED);
    Frame();
    EXPECT_EQ(Hex(AtWorld({-2, 0.4f})), Hex(RED));
    EXPECT_EQ(Hex(AtWorld({2, -0.4f})), Hex(RED));
    EXPECT_EQ(Hex(AtWorld({0, 0.7f})), Hex(GREY)) << "half the width each side";
    EXPECT_EQ(Hex(AtWorld({3.6f, 0})), Hex(GREY));
    EXPECT_EQ(Hex(AtWorld({0, 2})), Hex(GREY)) << "world space ignores the object";

    line->useWorldSpace = false;
    Frame();
    EXPECT_EQ(Hex(AtWorld({0, 2})), Hex(RED));
    EXPECT_EQ(Hex(AtWorld({0, 0})), Hex(GREY));
}

TEST_F(RenderStripTest, TrailFollowsAndIsClearedOnDeactivationSoNoStreak) {
    MakeCamera(GREY);
    GameObject* g = GameObject::Create("bullet");
    auto* trail = g->AddComponent<TrailRenderer>();
    // Far longer than the few frames drawn here, so no point expires by age and only the
    // deactivation can empty the trail.
    trail->time = 5;
    trail->startWidth = trail->endWidth = 0.6f;
    trail->startColor = trail->endColor = Rgba(RED);
    // Eleven frames from x = -4 to x = -2: the probe at -3 lies on the path, the one at -1 ahead
    // of it.
    for (int i = 0; i <= 10; ++i) {
        g->transform().SetPosition({-4 + 0.2f * static_cast<float>(i), 0, 0});
        Frame();
    }
    EXPECT_EQ(Hex(AtWorld({-3, 0})), Hex(RED)) << "the path behind the object";
    EXPECT_EQ(Hex(AtWorld({-1, 0})), Hex(GREY)) << "nothing ahead of it";

    // Back to the pool, then reused far away.
    g->SetActive(false);
    // The move happens while the object is inactive. A point kept from before would be joined to
    // the new place by a streak across x = 0.
    g->transform().SetPosition({3, 0, 0});
    g->SetActive(true);
    // Checked before the next frame, so the trail is already empty when the object comes back.
    EXPECT_EQ(trail->pointCount(), 0);
    for (int i = 0; i < 3; ++i) {
        g->transform().SetPosition({3 + 0.2f * static_cast<float>(i), 0, 0});
        Frame();
    }
    EXPECT_EQ(Hex(AtWorld({0, 0})), Hex(GREY)) << "no streak from the old place to the new";
    EXPECT_EQ(Hex(AtWorld({-3, 0})), Hex(GREY));
    EXPECT_EQ(Hex(AtWorld({3.2f, 0})), Hex(RED));
}

TEST_F(RenderStripTest, TrailDropsPointsOlderThanItsTime) {
    MakeCamera(GREY);
    GameObject* g = GameObject::Create("comet");
    auto* trail = g->AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    trail->startWidth = trail->endWidth = 0.6f;
    trail->startColor = trail->endColor = Rgba(RED);
    // The last position is -2 + 59/60, about -1.02. A quarter second at this speed is 0.25 units,
    // so the trail reaches back to about -1.27: -1.15 is still covered and -1.8 is not.
    for (int i = 0; i < 60; ++i) {  // one second, moving one unit
        g->transform().SetPosition({-2 + static_cast<float>(i) / 60.0f, 0, 0});
        Frame();
    }
    EXPECT_EQ(Hex(AtWorld({-1.15f, 0})), Hex(RED)) << "the last quarter second";
    EXPECT_EQ(Hex(AtWorld({-1.8f, 0})), Hex(GREY)) << "older than the trail's time";
    // 0.25 s at 60 frames a second is 15 points; the bound leaves room for two more at the ends.
    EXPECT_LE(trail->pointCount(), 17);
}

// Measures the text at the same size it draws it, and keeps the result for the test to read. The
// size is filled in only while a frame is drawn, so read it after Frame().
struct Caption : Overlay {
    std::string text;
    Vec2 size{};
    void RenderOverlay(ScreenContext& ctx) override {
        size = ctx.MeasureText(text, 20);
        ctx.DrawText(text, {50, 50}, 20, Color{1, 0, 0, 1}, {0.5f, 0.5f});
    }
};

struct RenderTextTest : HeadlessFixture {
    std::vector<std::string> warnings;
    void SetUp() override {
        HeadlessFixture::SetUp();
        Log::SetSink([this](LogLevel l, std::string_view s) {
            if (l != LogLevel::Info) warnings.emplace_back(s);
        });
    }
    void TearDown() override { Log::SetSink({}); }
    // Red pixels of the frame inside a box around the centre.
    int RedPixels() const {
        // Red is the top byte of a pixel and blue is bits 8 to 15. Asking for strong red and
        // little blue leaves out white, grey and the faint edges of glyphs on black.
        int n = 0;
        for (int y = 20; y < 80; ++y)
            for (int x = 5; x < 95; ++x) n += (At(x, y) >> 24) > 0x80 && ((At(x, y) >> 8) & 0xFF) < 0x40;
        return n;
    }
};

TEST_F(RenderTextTest, OverlayTextIsDrawnCentredWithTheFont) {
    // Without the font the renderer would use its box font and the isFallback() check below would
    // fail, so the test is skipped instead.
    if (!std::filesystem::exists(TextCache::DEFAULT_FONT)) GTEST_SKIP() << "no font installed";
    MakeCamera(0x000000FFu);
    Caption caption;
    caption.text = "Hello 42";
    // The renderer is given the address of a local, so the overlay is removed before the test can
    // return.
    engine.renderer.AddOverlay(&caption);
    Frame();
    engine.renderer.RemoveOverlay(&caption);
    EXPECT_FALSE(engine.renderer.text().isFallback());
    EXPECT_GT(caption.size.x, 40);
    EXPECT_GT(caption.size.y, 15);
    EXPECT_GT(RedPixels(), 60);
    // The text is centred on x = 50, so its box starts at 50 - width / 2; a width of 60 would put
    // the probe at x = 17.
    EXPECT_EQ(Hex(At(50 - int(caption.size.x / 2) - 3, 50)), Hex(0x000000FFu))
        << "centred: nothing left of the box";
    EXPECT_TRUE(warnings.empty());
}

TEST_F(RenderTextTest, MissingFontWarnsOnceAndFallsBackToTheBoxFont) {
    // Set before the first frame, so that the first text drawn already meets the missing file.
    engine.renderer.text().SetFontPath("/nonexistent/font.ttf");
    MakeCamera(0x000000FFu);
    Caption caption;
    caption.text = "Score: 12";
    engine.renderer.AddOverlay(&caption);
    Frame();
    // A different text on the second frame, so that a warning repeated for each new text would
    // show up as a second entry.
    caption.text = "Score: 13";
    Frame();
    engine.renderer.RemoveOverlay(&caption);
    EXPECT_TRUE(engine.renderer.text().isFallback());
    // Stops the test here on a mismatch, since the next line reads warnings[0].
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("/nonexistent/font.ttf"), std::string::npos);
    EXPECT_GT(RedPixels(), 30) << "the box font still shows the text";
    EXPECT_GT(caption.size.x, 0);
}

}  // namespace
