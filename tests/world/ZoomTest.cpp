// Camera zoom and pan: the zoom formula, panning only while nothing paints, and the off switch.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/common/WorldTestSupport.h"
#include "world/ZoomController.h"

using engine::Vec2;
using worldtest::WorldFixture;

namespace {

struct ZoomTest : WorldFixture {
    ZoomController& zc() { return *game->zoomController; }
    engine::Camera& cam() { return *zc().cam; }
    Vec2 camAt() { return cam().transform().position().xy(); }
};

TEST_F(ZoomTest, TheSizeSetsHowFarTheCameraMayPan) {
    ASSERT_NE(game->zoomController, nullptr);
    const float rest = zc().defaultSize;
    ASSERT_FLOAT_EQ(rest, 5.0f);
    const struct {
        float increment;  // applied from rest
        float size, minX, maxX, minY;
    } cases[] = {
        {2.5f, 2.5f, -5.0f, 4.0f, -1.5f},   // half the size: e = 0.5
        {1.0f, 4.0f, -3.5f, 2.8f, -0.6f},   // e = 0.2
        {0.0f, 5.0f, -2.5f, 2.5f, 0.0f},    // at rest
        {-3.0f, 5.0f, -2.5f, 2.5f, 0.0f},   // out beyond rest: clamped to maxSize, limits at rest
        {10.0f, 2.5f, -5.0f, 4.0f, -1.5f},  // in beyond minSize: clamped
    };
    for (auto c : cases) {
        zc().ResetCamera();
        zc().maxY = 7;  // maxY is never changed by zooming in
        zc().zoom(c.increment);
        EXPECT_FLOAT_EQ(cam().orthographicSize, c.size) << c.increment;
        EXPECT_NEAR(zc().minX, c.minX, 1e-5f) << c.increment;
        EXPECT_NEAR(zc().maxX, c.maxX, 1e-5f) << c.increment;
        EXPECT_NEAR(zc().minY, c.minY, 1e-5f) << c.increment;
        EXPECT_FLOAT_EQ(zc().maxY, c.size < rest ? 7.0f : ZoomController::REST_MAX_Y) << c.increment;
    }
}

TEST_F(ZoomTest, OneFingerPansOnlyWhileNothingPaintsAndTheWheelZooms) {
    dust->StopCorouSpawnElement();
    Down({0, 0});
    Move({-1, -0.5f});  // the world follows the finger: the camera moves the other way
    Up();
    EXPECT_NEAR(camAt().x, 1.0f, 1e-3f);
    EXPECT_NEAR(camAt().y, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(cam().transform().position().z, ZoomController::CAMERA_Z);
    // clamped to the limits
    Down({0, 0});
    Move({-4, -4});
    Up();
    EXPECT_NEAR(camAt().x, ZoomController::REST_MAX_X, 1e-3f);
    EXPECT_NEAR(camAt().y, ZoomController::REST_MAX_Y, 1e-3f);

    dust->SelectElement(DotElementType::Stone);
    const Vec2 before = camAt();
    Down({0, 1});
    Move({1, 1});
    Up();
    EXPECT_EQ(camAt(), before) << "a drag paints instead of panning";
    EXPECT_GT(dust->registry().cnt_dot_element(), 0);

    engine->input.FeedZoom(2);  // two wheel notches in
    Tick();
    EXPECT_FLOAT_EQ(cam().orthographicSize, 5.0f - 2 * zc().zoomPerStep);

    dust->ClearAll();  // the camera goes back to rest
    EXPECT_FLOAT_EQ(cam().orthographicSize, 5.0f);
    EXPECT_EQ(camAt(), (Vec2{0, 0}));
}

TEST_F(ZoomTest, SwitchedOffTouchesNeverMoveOrZoomTheCamera) {
    zc().active = false;
    dust->StopCorouSpawnElement();
    Down({0, 0});
    Move({-1, -1});
    Up();
    engine->input.FeedZoom(3);
    Tick();
    EXPECT_EQ(camAt(), (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(cam().orthographicSize, 5.0f);
}

}  // namespace
