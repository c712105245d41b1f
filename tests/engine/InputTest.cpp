/*
 * Feeds pointer presses, moves and releases to the engine's input and checks what the static
 * queries and the object under the pointer get to see. A fed event takes effect at the next tick,
 * so every step is a feed, a tick and then the checks. World points pass through the camera to
 * become screen points, and the events carry them back as world positions, which tests both
 * directions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Keeps the order of the events. A release adds its name but leaves `lastWorld` at the last press
// or drag.
struct PointerLog : Component {
    std::vector<std::string> events;
    Vec2 lastWorld{};
    void OnPointerDown(const PointerEvent& e) override { events.push_back("down"), lastWorld = e.worldPosition; }
    void OnPointerDrag(const PointerEvent& e) override { events.push_back("drag"), lastWorld = e.worldPosition; }
    void OnPointerUp(const PointerEvent&) override { events.push_back("up"); }
};

struct InputTest : ::testing::Test {
    Engine engine;
    Camera* cam = nullptr;
    void SetUp() override {
        GameObject* c = GameObject::Create("cam");
        c->SetTag("MainCamera");
        c->transform().SetPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();
        cam->orthographicSize = 5;
    }
    // A box of 1 by 1 around `at`: for {1, 1} it spans 0.5 to 1.5 both ways, so {1.2, 0.9} hits it
    // and {-2, -2} misses.
    PointerLog* Target(Vec2 at) {
        GameObject* g = GameObject::Create("target");
        g->transform().SetPosition({at, 0});
        g->AddComponent<BoxCollider>()->SetSize({1, 1});
        return g->AddComponent<PointerLog>();
    }
};

TEST_F(InputTest, PressOnAnObjectFollowsItThroughDragAndRelease) {
    PointerLog* log = Target({1, 1});
    Input& in = engine.input;
    in.FeedPointerDown(cam->WorldToScreenPoint({1.2f, 0.9f}));
    engine.Tick(FRAME);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pressedObject(), &log->gameObject());
    in.FeedPointerMove(cam->WorldToScreenPoint({3, 3}));  // leaving the object keeps the drag on it
    engine.Tick(FRAME);
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    in.FeedPointerUp();
    engine.Tick(FRAME);
    EXPECT_TRUE(Input::GetPointerUp());
    engine.Tick(FRAME);
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(log->events, (std::vector<std::string>{"down", "drag", "up"}));
    EXPECT_NEAR(log->lastWorld.x, 3, 1e-3);
}

TEST_F(InputTest, PressBesideAnObjectReachesNothingAndATapInOneFrameIsBothDownAndUp) {
    PointerLog* log = Target({1, 1});
    engine.input.FeedPointerDown(cam->WorldToScreenPoint({-2, -2}));
    engine.Tick(FRAME);
    EXPECT_EQ(Input::pressedObject(), nullptr);
    engine.input.FeedPointerUp();
    engine.Tick(FRAME);
    EXPECT_TRUE(log->events.empty());
    // Both events are fed before a single tick; the release must not swallow the press.
    engine.input.FeedPointerDown(cam->WorldToScreenPoint({1, 1}));
    engine.input.FeedPointerUp();
    engine.Tick(FRAME);
    EXPECT_TRUE(Input::GetPointerDown() && Input::GetPointerUp());
    EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
