// Camera geometry (no device needed) and which camera is the main one.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// Each test gets its own engine, so cameras and the screen size do not carry over from one test to
// the next.
struct RenderCameraTest : ::testing::Test {
    Engine engine;
    Camera* Make(const char* name, const char* tag = "Untagged") {
        GameObject* g = GameObject::Create(name);
        g->SetTag(tag);
        return g->AddComponent<Camera>();
    }
};

void ExpectNear(Vec2 got, Vec2 want, float tol, const char* what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
}

TEST_F(RenderCameraTest, ScreenAndWorldPointsRoundTripAtTwoScreenSizes) {
    Camera* cam = Make("cam");
    cam->transform().SetPosition({3, -2, -10});
    // Half the height of the view: with the camera at y = -2 it spans -6 to 2. The half width is 4
    // times the aspect, 2.25 for the 720 x 1280 screen.
    cam->orthographicSize = 4;
    const struct { int w, h; } screens[] = {{720, 1280}, {1920, 1080}};
    for (auto s : screens) {
        engine.renderer.SetScreenSize(s.w, s.h);
        const float aspect = static_cast<float>(s.w) / static_cast<float>(s.h), halfW = 4 * aspect;
        EXPECT_FLOAT_EQ(cam->aspect(), aspect);
        EXPECT_EQ(cam->pixelWidth(), s.w);
        ExpectNear(cam->ScreenToWorldPoint({s.w / 2.0f, s.h / 2.0f}), {3, -2}, 1e-4f, "centre");
        // Pixel y runs down while world y runs up, so pixel (0, 0) is the view's highest y, and
        // the view's min is at the bottom left.
        ExpectNear(cam->ScreenToWorldPoint({0, 0}), {3 - halfW, 2}, 1e-4f, "top left");
        ExpectNear(cam->ScreenToWorldPoint({float(s.w), float(s.h)}), {3 + halfW, -6}, 1e-4f, "bottom right");
        Rect view = cam->viewRect();
        ExpectNear(view.min, {3 - halfW, -6}, 1e-4f, "view min");
        ExpectNear(view.max, {3 + halfW, 2}, 1e-4f, "view max");
        // The point (-7, -9) lies outside both views, so the conversions must not clamp to the
        // screen.
        for (Vec2 p : {Vec2{0, 0}, Vec2{5.5f, 1.25f}, Vec2{-7, -9}}) {
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, 1e-3f, "world round trip");
            Vec2 px{123, 456};
            ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(px)), px, 1e-2f, "screen round trip");
        }
    }
}

TEST_F(RenderCameraTest, TurnedCameraMapsItsUpToTheScreenTop) {
    engine.renderer.SetScreenSize(100, 100);
    Camera* cam = Make("cam");
    cam->orthographicSize = 5;
    cam->transform().SetEulerAngles({0, 0, 90});  // the camera's up is world -x
    // The view is 10 units over 100 pixels, so 5 units along the camera's up go from the centre
    // (50, 50) to the top edge (50, 0).
    ExpectNear(cam->WorldToScreenPoint({-5, 0}), {50, 0}, 1e-3f, "world -x at the top");
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint({1, 2})), {1, 2}, 1e-4f, "round trip");
}

TEST_F(RenderCameraTest, MainPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Created before the tagged one, so the tag and not the age has to decide.
    Camera* first = Make("first");
    Camera* tagged = Make("tagged", "MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    // With the tagged camera disabled, an enabled untagged one serves as a fallback.
    EXPECT_EQ(Camera::main(), first);
    // Deactivating the object rules its camera out just as disabling the component does.
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->SetEnabled(true);
    EXPECT_EQ(Camera::main(), tagged);
    Destroy(&tagged->gameObject());
    // Holds straight after Destroy, with no tick in between; the first camera's object is still
    // inactive.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
