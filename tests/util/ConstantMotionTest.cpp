/*
 * Runs two motion components frame by frame in an engine and compares where they end up with
 * values worked out by hand. Each test creates an object, sets the component's fields, lets
 * Engine::Run advance a fixed number of 1/60 s frames, and then reads the transform. Looped cases
 * share one engine, so each destroys its object before the next one starts.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "util/ConstantRotate.h"
#include "util/MovingObjectDirection.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

void ExpectSameRotation(Quat actual, Quat expected) {
    // Compares where the basis vectors go rather than the quaternions' components, because q and
    // -q are the same rotation.
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
        Vec3 a = actual * axis, e = expected * axis;
        EXPECT_NEAR(Vec3::Distance(a, e), 0, 1e-3f)
            << "axis (" << axis.x << "," << axis.y << "," << axis.z << ") goes to (" << a.x << "," << a.y
            << "," << a.z << "), expected (" << e.x << "," << e.y << "," << e.z << ")";
    }
}

struct ConstantMotionTest : ::testing::Test {
    Engine engine;
};

TEST_F(ConstantMotionTest, ConstantRotateTurnsAboutTheChosenOwnAxis) {
    struct Case {
        int axis;
        Vec3 turnAxis;  // zero: no turn
    };
    const Case cases[] = {{1, {1, 0, 0}}, {2, {0, 1, 0}}, {3, {0, 0, 1}}, {0, {}}, {4, {}}, {-1, {}}};
    // Started turned, so a turn about a world axis would differ from one about the object's own axis.
    const Quat start = Quat::Euler(30, 0, 90);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        GameObject* g = GameObject::Create("Spinner");
        g->transform().SetRotation(start);
        auto* r = g->AddComponent<ConstantRotate>();
        r->axisRotate = c.axis;
        r->rotateSpeed = 45;
        engine.Run(60, FRAME);  // one second
        // Multiplying on the right turns about the object's own axis; 45 degrees per second for 60
        // frames gives 45 degrees.
        const Quat expected = c.turnAxis == Vec3{} ? start : start * Quat::AngleAxis(45, c.turnAxis);
        ExpectSameRotation(g->transform().rotation(), expected);
        Destroy(g);
    }
}

TEST_F(ConstantMotionTest, ConstantRotateDefaultsTurnAboutZAtFiftyDegreesPerSecond) {
    GameObject* g = GameObject::Create("Spinner");
    g->AddComponent<ConstantRotate>();
    engine.Run(30, FRAME);
    // 30 frames are 0.5 s, and 50 degrees per second over that time is 25.
    ExpectSameRotation(g->transform().rotation(), Quat::AngleAxis(25, {0, 0, 1}));
}

TEST_F(ConstantMotionTest, MovingObjectDirectionFollowsItsUpAxisInGameTime) {
    struct Case {
        float turnZ, speed, timeScale;
        Vec2 moved;  // after half a second of real time
    };
    // The distance is speed x 0.5 s x time scale along the turned up axis: at -90 degrees up
    // points along +x, and 2 x 0.5 x 0.5 gives 0.5.
    const Case cases[] = {
        {0, 3, 1, {0, 1.5f}},
        {90, 2, 1, {-1, 0}},
        {-90, 2, 0.5f, {0.5f, 0}},
        {0, 3, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "turn " << c.turnZ << " speed " << c.speed << " scale " << c.timeScale);
        Time::SetTimeScale(c.timeScale);
        GameObject* g = GameObject::Create("Mover");
        g->transform().SetPosition({2, 1, 0});
        g->transform().SetEulerAngles({0, 0, c.turnZ});
        g->AddComponent<MovingObjectDirection>()->speed = c.speed;
        engine.Run(30, FRAME);
        Vec3 p = g->transform().position();
        EXPECT_NEAR(p.x, 2 + c.moved.x, 1e-3f);
        EXPECT_NEAR(p.y, 1 + c.moved.y, 1e-3f);
        Destroy(g);
    }
    // The last case leaves the scale at 0, which would stop game time for whatever runs next.
    Time::SetTimeScale(1);
}

}  // namespace
