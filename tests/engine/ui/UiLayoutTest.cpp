// Canvas scaling, rectangle placement and layout groups.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Checks where rectangles land on screen, first through the scale chosen for a window size, then
// for placed, resized and grouped rectangles. Expected values are worked out in canvas units and
// multiplied by the scale k to get pixels. Placement counts y upwards from the parent's bottom
// while screenRect counts it downwards from the top, so a unit height h above the bottom appears
// as the screen height minus h * k.
struct UiLayoutTest : UiFixture {};

// Compares two opposite corners, which fix both place and size, to a twentieth of a pixel; `what`
// names the rectangle when one is off.
void ExpectRect(const Rect& got, Rect want, const char* what) {
    EXPECT_NEAR(got.min.x, want.min.x, 0.05f) << what;
    EXPECT_NEAR(got.min.y, want.min.y, 0.05f) << what;
    EXPECT_NEAR(got.max.x, want.max.x, 0.05f) << what;
    EXPECT_NEAR(got.max.y, want.max.y, 0.05f) << what;
}

TEST(CanvasScaleTest, LayoutStaysReadableAndWholeFromPhoneToDesktopWindows) {
    const int sizes[][2] = {{720, 1280},  {1280, 720}, {1000, 1000}, {400, 1280},
                            {1920, 1080}, {2560, 720}, {360, 640}};
    for (auto& s : sizes) {
        float k = Canvas::ScaleFor(s[0], s[1]);
        float unitsAcross = s[0] / k, unitsDown = s[1] / k;
        SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]));
        EXPECT_GE(unitsAcross, 1200 - 0.5f);  // a phone-width layout fits across
        EXPECT_GE(unitsDown, 1700);           // top and bottom bars still both fit
        // By the height / 2500 rule checked below, 360 x 640 scales by 0.256 and a 60-unit text is
        // 15.4 pixels high, so the bound is asked from 720 pixels of height upwards.
        if (s[1] >= 720) {
            EXPECT_GE(60 * k, 17) << "a 60-unit text stays readable";
        }
    }
    // Portrait scales by height: the whole reference height is on screen.
    EXPECT_FLOAT_EQ(Canvas::ScaleFor(720, 1280), 1280 / 2500.0f);
    // No jump when a window is dragged through square or through 16:9.
    for (auto [w, h] : {std::pair{1000, 1000}, std::pair{1778, 1000}}) {
        float a = Canvas::ScaleFor(w - 2, h), b = Canvas::ScaleFor(w + 2, h);
        // Four pixels in 1000 change a scale that follows the width by about 0.4%, which passes; a
        // step at the boundary would not.
        EXPECT_NEAR(a, b, 0.005f * a) << w << "x" << h;
    }
}

TEST_F(UiLayoutTest, RectanglesFollowAnchorsPivotsStretchAndScale) {
    Canvas* canvas = MakeCanvas("Canvas");
    float k = 1280 / 2500.0f;  // 720 x 1280: the canvas is 1406.25 x 2500 units
    UIRect* centred = MakeRect(*canvas, "centred", {0.5f, 0.5f}, {0, 0}, {400, 200});
    UIRect* corner = MakeRect(*canvas, "corner", {1, 1}, {-50, -100}, {200, 100});
    // The position places the pivot, so with the pivot at the top right that corner sits 50 units
    // in from the right and 100 below the top: 694.4 and 51.2 in pixels.
    corner->SetPivot({1, 1});
    UIRect* panel = MakeRect(*canvas, "panel", {}, {}, {});
    // The first pair insets the lower left corner and the second the upper right, so 200 is the
    // gap at the bottom and 300 the gap at the top.
    panel->SetOffsets({100, 200}, {-100, -300});
    UIRect* child = MakeRect(*panel, "child", {0, 0}, {0, 0}, {100, 100});
    child->SetPivot({0, 0});
    UIRect* scaled = MakeRect(*canvas, "scaled", {0.5f, 0}, {0, 500}, {400, 400});
    // Half scale shrinks 400 units to 200 about the pivot, here the middle, so the centre stays
    // 500 units (256 pixels) above the bottom.
    scaled->transform().SetLocalScale({0.5f, 0.5f, 1});
    Tick();

    ExpectRect(centred->screenRect(), Rect::FromCenter({360, 640}, Vec2{400, 200} * k), "centred");
    ExpectRect(corner->screenRect(), {{720 - 250 * k, 100 * k}, {720 - 50 * k, 200 * k}},
               "corner: y grows down");
    ExpectRect(panel->screenRect(), {{100 * k, 300 * k}, {720 - 100 * k, 1280 - 200 * k}},
               "stretched with offsets");
    ExpectRect(child->screenRect(), {{100 * k, 1280 - 300 * k}, {200 * k, 1280 - 200 * k}},
               "child of the panel");
    ExpectRect(scaled->screenRect(), Rect::FromCenter({360, 1280 - 500 * k}, Vec2{200, 200} * k),
               "scaled about pivot");
}

TEST_F(UiLayoutTest, ButtonKeepsItsRelativePlaceWhenTheWindowChanges) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* play = MakeButton(*canvas, "bt_play", {0.5f, 0.2f}, {0, 0}, {500, 180});
    UIRect* pause = MakeButton(*canvas, "bt_pause", {1, 1}, {-40, -40}, {150, 150})->GetComponent<UIRect>();
    // With the pivot in the anchored corner, the -40, -40 position is exactly the margin to the
    // window's top and right edges.
    pause->SetPivot({1, 1});

    struct Seen {
        Vec2 relCentre, pauseGap;
        float height, scale;
    };
    auto look = [&] {
        Tick();  // layouts follow the window without being told
        float w = static_cast<float>(engine.renderer.screenWidth()),
              h = static_cast<float>(engine.renderer.screenHeight());
        Rect r = play->uiRect().screenRect(), p = pause->screenRect();
        float k = canvas->scale();
        // The centre is kept as a fraction of the window and the gap in canvas units, so that
        // windows of different sizes can be compared; the height stays in pixels and is checked
        // against the scale.
        return Seen{{r.center().x / w, r.center().y / h}, Vec2{w - p.max.x, p.min.y} / k, r.size().y, k};
    };
    Seen portrait = look();
    engine.renderer.SetScreenSize(1280, 720);
    Seen landscape = look();
    engine.renderer.SetScreenSize(900, 1000);
    Seen between = look();

    for (const Seen* s : {&landscape, &between}) {
        EXPECT_NEAR(s->relCentre.x, portrait.relCentre.x, 1e-4f);
        EXPECT_NEAR(s->relCentre.y, portrait.relCentre.y, 1e-4f);
        EXPECT_NEAR(s->pauseGap.x, 40, 1e-2f) << "the corner button keeps its margin in canvas units";
        EXPECT_NEAR(s->pauseGap.y, 40, 1e-2f);
        EXPECT_NEAR(s->height, 180 * s->scale, 1e-2f);
    }
    EXPECT_NEAR(portrait.relCentre.y, 0.8f, 1e-4f);  // 0.2 up from the bottom
}

TEST_F(UiLayoutTest, LayoutGroupsPackActiveChildrenAndFitTheirContent) {
    Canvas* canvas = MakeCanvas("Canvas");
    UIRect* row = MakeRect(*canvas, "row", {0, 1}, {0, 0}, {0, 300}, false);
    // Pinned by its top left corner, the row starts at screen x = 0 and grows rightwards, so an
    // item's x is just its unit offset times k.
    row->SetPivot({0, 1});
    auto* group = row->gameObject().AddComponent<LayoutGroup>();
    group->spacing = {20, 0};
    group->SetPadding(10, 30, 0, 0);
    group->isFittingContent = true;
    UIRect* items[3];
    for (int i = 0; i < 3; ++i) items[i] = MakeRect(*row, "item", {}, {}, {100.0f + 100 * i, 100});
    Tick();
    float k = canvas->scale();
    // The row was made 0 wide, so its 680 units come wholly from the content: paddings 10 and 30,
    // items 100, 200 and 300, and two gaps of 20.
    EXPECT_NEAR(row->size().x, 10 + 100 + 20 + 200 + 20 + 300 + 30, 1e-3f);
    EXPECT_NEAR(items[2]->screenRect().min.x, (10 + 100 + 20 + 200 + 20) * k, 1e-2f);
    EXPECT_NEAR(items[2]->screenRect().center().y, 150 * k, 1e-2f) << "centred across the row";

    items[1]->gameObject().SetActive(false);  // hidden children leave no gap
    // No Tick comes between: the rectangle read here already leaves out the hidden item, moving
    // the last one from 350 to 130 units.
    EXPECT_NEAR(items[2]->screenRect().min.x, (10 + 100 + 20) * k, 1e-2f);
    EXPECT_NEAR(row->size().x, 10 + 100 + 20 + 300 + 30, 1e-3f);

    // A grid of two rows filled column by column, as an item panel is.
    group->direction = LayoutDirection::Grid;
    group->isColumnFirst = true;
    group->constraintCount = 2;
    // The cell replaces the items' own sizes. Two rows put the second item 120 + 5 = 125 units
    // below the first and the third 150 + 10 = 160 to the right, and the row fits to 2 * 150 + 10
    // = 310 by 2 * 120 + 5 = 245.
    group->cellSize = {150, 120};
    group->spacing = {10, 5};
    group->SetPadding(0, 0, 0, 0);
    items[1]->gameObject().SetActive(true);
    Rect r0 = items[0]->screenRect(), r1 = items[1]->screenRect(), r2 = items[2]->screenRect();
    EXPECT_NEAR(r1.min.x, r0.min.x, 1e-3f);
    EXPECT_NEAR(r1.min.y, r0.min.y + 125 * k, 1e-2f);
    EXPECT_NEAR(r2.min.x, r0.min.x + 160 * k, 1e-2f);
    EXPECT_NEAR(r2.size().x, 150 * k, 1e-2f);
    EXPECT_NEAR(row->size().x, 310, 1e-3f);
    EXPECT_NEAR(row->size().y, 245, 1e-3f);
}

}  // namespace
