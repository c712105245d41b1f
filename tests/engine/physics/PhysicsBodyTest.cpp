/*
 * Exercises bodies, colliders and joints by building small scenes, advancing them in fixed steps
 * of 0.02 seconds and comparing what comes back from the transform, the body, the collider bounds
 * and the joint. Control mostly runs one way: game code sets components up, a step simulates them
 * and writes the pose back, and the test reads both sides to see that they agree. Joints follow a
 * stricter order, since they exist only after the step that follows activation. Tolerances allow
 * for the integration error of a stepped solver. The last test uses a bare engine for each run in
 * place of the shared fixture.
 */
#include <algorithm>
#include <cmath>

#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RelativeJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

struct PhysicsBodyTest : PhysicsFixture {};

TEST_F(PhysicsBodyTest, LengthScaleIsInvisibleToGameCode) {
    GameObject* ball = Ball("ball", {0, 10});
    auto* rb = ball->GetComponent<Rigidbody>();
    Steps(50);  // one second
    const float g = 9.81f, t = 1.0f;
    // The step integrates velocity first, so it runs slightly ahead of 0.5 g t².
    EXPECT_NEAR(10 - ball->transform().position().y, 0.5f * g * t * t, 0.03f * 0.5f * g * t * t);
    EXPECT_NEAR(rb->velocity().y, -g * t, 0.01f * g);
    EXPECT_NEAR(rb->position().y, ball->transform().position().y, 1e-5f);

    // Impulses and one-step forces change velocity by world units.
    rb->SetGravityScale(0);
    // Clears the speed gained during the fall, so the impulse below is measured from rest.
    rb->SetVelocity({0, 0});
    rb->SetMass(2);
    rb->AddForce({4, 0}, ForceMode::Impulse);
    // An impulse changes velocity at once, without a step, by impulse over mass: 4 / 2 = 2.
    EXPECT_NEAR(rb->velocity().x, 2, 1e-4f);
    rb->AddForce({100, 0});
    Steps(2);
    // The force adds 100 / 2 * 0.02 = 1, giving 3. Two steps were run, so a force that was not
    // cleared after the first would give 4.
    EXPECT_NEAR(rb->velocity().x, 2 + 100 / 2.0f * Time::FIXED_STEP, 1e-3f)
        << "a force acts for one step only";
    rb->SetAngularVelocity(90);
    EXPECT_NEAR(rb->angularVelocity(), 90, 1e-3f);
}

TEST_F(PhysicsBodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Physics2D::SetGravity({0, 0});
    GameObject* ball = Ball("ball", {0, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetVelocity({1, 0});
    Steps(1);
    ball->transform().SetPosition({5, 5, 3});
    Steps(1);
    // The step starts from the new position and then moves on by 1 * 0.02, which gives 5.02. A
    // result near 0.04 would mean that the body's old pose had overwritten the transform.
    EXPECT_NEAR(rb->position().x, 5.02f, 1e-4f);
    EXPECT_NEAR(rb->position().y, 5, 1e-4f);
    // The body is two-dimensional and knows no z, so writing its pose back must leave the
    // transform's z alone.
    EXPECT_NEAR(ball->transform().position().z, 3, 1e-6f) << "depth is kept";
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
}

// Frozen axes hold under gravity and pushes; the free axis still moves.
struct FreezeCase {
    const char* name;
    // A mask of RigidbodyConstraints bits; the test also reads it to decide whether the body
    // should have turned.
    uint32_t constraints;
    Vec2 push;
    // Whether the axis should have moved more than 0.05 units by the end, whether through the push
    // or through gravity.
    bool xMoves, yMoves;
};
// GoogleTest finds this by overload and prints the name in failure messages instead of the
// struct's raw bytes.
void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a test class, so only the parameter interface is added to it.
struct Freezing : PhysicsFixture, ::testing::WithParamInterface<FreezeCase> {};

TEST_P(Freezing, FrozenAxesHold) {
    const FreezeCase& fc = GetParam();
    GameObject* box = Body("box", {1, 2});
    box->AddComponent<BoxCollider>();
    box->SetActive(true);
    auto* rb = box->GetComponent<Rigidbody>();
    rb->SetConstraints(fc.constraints);
    for (int i = 0; i < 30; ++i) {
        rb->AddForce(fc.push);
        // The push acts half a unit above the body's position, so its x part turns the box. That
        // is why each case has a push with x = 20, even the one that freezes x: without it the
        // check that a free body turned would fail.
        rb->AddForceAtPosition(fc.push, rb->position() + Vec2{0, 0.5f});  // also a turning push
        Steps(1);
    }
    Vec2 p = box->transform().position().xy();
    // Comparing the two booleans checks both directions: a frozen axis must hold and a free one
    // must really move.
    EXPECT_EQ(std::fabs(p.x - 1) > 0.05f, fc.xMoves) << p.x;
    EXPECT_EQ(std::fabs(p.y - 2) > 0.05f, fc.yMoves) << p.y;
    if (fc.constraints & RigidbodyConstraints::FreezeRotation) {
        EXPECT_NEAR(rb->rotation(), 0, 1e-4f);
    } else {
        EXPECT_GT(std::fabs(rb->rotation()), 1.0f);
    }
    if (!fc.xMoves) {
        // Compared exactly, not within a tolerance: a frozen axis must not keep even a small
        // leftover speed.
        EXPECT_EQ(rb->velocity().x, 0);
    }
    if (!fc.yMoves) {
        EXPECT_EQ(rb->velocity().y, 0);
    }
}

// Where y is free and the push has no y part, gravity does the moving: 30 steps are 0.6 seconds, a
// fall of about 1.8 units.
INSTANTIATE_TEST_SUITE_P(
    Constraints, Freezing,
    ::testing::Values(
        FreezeCase{"FreezeY", RigidbodyConstraints::FreezePositionY, {20, 20}, true, false},
        FreezeCase{"FreezeX", RigidbodyConstraints::FreezePositionX, {20, 0}, false, true},
        FreezeCase{"FreezePosition", RigidbodyConstraints::FreezePosition, {20, 20}, false, false},
        FreezeCase{"FreezeRotation", RigidbodyConstraints::FreezeRotation, {20, 0}, true, true}),
    [](const ::testing::TestParamInfo<FreezeCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsBodyTest, ChildCollidersFollowTheirBodyAndItsScale) {
    GameObject* body = Body("body", {0, 3});
    GameObject* arm = engine.scene.CreateObject("arm");
    arm->transform().SetParent(&body->transform(), false);
    arm->transform().SetLocalPosition({1, 0, 0});
    auto* box = arm->AddComponent<BoxCollider>();
    box->SetSize({0.5f, 0.5f});
    body->SetActive(true);
    // The arm has no body of its own, so its collider must attach to the one on its parent.
    EXPECT_EQ(box->attachedRigidbody(), body->GetComponent<Rigidbody>());
    EXPECT_EQ(&box->bodyObject(), body);

    Steps(10);
    Vec2 p = body->transform().position().xy();
    EXPECT_LT(p.y, 2.9f);
    // Uniform gravity does not turn the body, so the arm stays exactly one unit to its right while
    // both fall.
    EXPECT_NEAR(box->bounds().center().x, p.x + 1, 1e-3f);
    EXPECT_NEAR(box->bounds().center().y, p.y, 1e-3f);

    body->transform().SetLocalScale({2, 2, 1});  // rebuilds the child's shape: twice as far, twice as big
    Steps(1);
    p = body->transform().position().xy();
    EXPECT_NEAR(box->bounds().center().x, p.x + 2, 1e-3f);
    // The box was 0.5 wide and the parent's scale doubles it to 1.0.
    EXPECT_NEAR(box->bounds().size().x, 1.0f, 0.01f);
}

// A mirrored object has mirrored colliders, however the mirroring is expressed.
struct MirrorCase {
    const char* name;
    Vec3 scale;
    Vec3 euler;
};
void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }

struct Mirroring : PhysicsFixture, ::testing::WithParamInterface<MirrorCase> {};

TEST_P(Mirroring, OffsetColliderMovesToTheOtherSide) {
    const MirrorCase& mc = GetParam();
    Physics2D::SetGravity({0, 0});
    GameObject* obj = Body("obj", {0, 0});
    auto* box = obj->AddComponent<BoxCollider>();
    box->SetSize({0.5f, 0.5f});
    box->SetOffset({1, 0.25f});
    obj->SetActive(true);
    Steps(1);
    EXPECT_NEAR(box->bounds().center().x, 1, 1e-3f);

    // Both cases send the offset (1, 0.25) to (-1, 0.25). The offset's y part is there to tell a
    // mirroring from a half turn in the plane, which would give (-1, -0.25).
    obj->transform().SetLocalScale(mc.scale);
    obj->transform().SetLocalEulerAngles(mc.euler);
    Steps(1);
    EXPECT_NEAR(box->bounds().center().x, -1, 1e-3f);
    EXPECT_NEAR(box->bounds().center().y, 0.25f, 1e-3f);

    // Spinning keeps the mirroring and the transform agrees with the body.
    auto* rb = obj->GetComponent<Rigidbody>();
    rb->SetAngularVelocity(90);
    Steps(25);  // a quarter turn
    // The expected point comes from the transform, so the check holds at whatever angle the body
    // has reached: 25 steps of 0.02 seconds at 90 degrees a second make 45 degrees.
    Vec3 expected = obj->transform().TransformPoint({1, 0.25f, 0});
    EXPECT_NEAR(box->bounds().center().x, expected.x, 2e-3f);
    EXPECT_NEAR(box->bounds().center().y, expected.y, 2e-3f);
    Vec3 e = obj->transform().localEulerAngles();
    // The body only knows its angle in the plane. Writing that back must not flatten the half turn
    // about y, or the collider would flip back to the other side.
    EXPECT_NEAR(e.y, mc.euler.y, 1e-3f) << "the mirroring rotation survives the write-back";
}

INSTANTIATE_TEST_SUITE_P(Flips, Mirroring,
                         ::testing::Values(MirrorCase{"NegativeScaleX", {-1, 1, 1}, {0, 0, 0}},
                                           MirrorCase{"HalfTurnAboutY", {1, 1, 1}, {0, 180, 0}}),
                         [](const ::testing::TestParamInfo<MirrorCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PhysicsBodyTest, PooledBodyKeepsItsSettingsAndStartsAtTheSpawnPose) {
    Prefab prefab("crate", [](GameObject& root) {
        root.AddComponent<Rigidbody>()->SetGravityScale(0);
        root.AddComponent<BoxCollider>();
    });
    GameObject* crate = ObjectPool::Spawn(prefab, {0, 0, 0});
    auto* rb = crate->GetComponent<Rigidbody>();
    rb->SetVelocity({3, 0});
    Steps(5);
    ObjectPool::Return(crate);
    Steps(5);
    // Five steps at speed 3 took the crate to x = 0.3, so the query looks where it was when it was
    // returned.
    EXPECT_TRUE(Physics2D::OverlapPoint({0.3f, 0}) == nullptr) << "an inactive body is out of the world";
    // Getting the same object back proves the pool reused it, which the checks below on the old
    // body pointer depend on.
    ASSERT_EQ(ObjectPool::Spawn(prefab, {10, 0, 0}, Quat::Euler(0, 0, 90)), crate);
    EXPECT_NEAR(rb->position().x, 10, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 90, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 3, 1e-4f) << "velocity carries over; game code resets what it needs";
    EXPECT_EQ(rb->gravityScale(), 0);
}

TEST_F(PhysicsBodyTest, HingeLimitsAndMotor) {
    // A bar hinged to the world at its left end.
    GameObject* bar = Body("bar", {1, 0});
    auto* box = bar->AddComponent<BoxCollider>();
    box->SetSize({2, 0.2f});
    auto* hinge = bar->AddComponent<HingeJoint>();
    // The bar's centre is at x = 1, so this local anchor lies at the world origin. With no
    // connected body the hinge pins it there.
    hinge->anchor = {-1, 0};
    hinge->useLimits = true;
    hinge->lowerAngle = -30;
    hinge->upperAngle = 30;
    bar->SetActive(true);
    Steps(100);
    ASSERT_TRUE(hinge->isConnected());
    EXPECT_NEAR(hinge->jointAngle(), -30, 2) << "gravity swings it down to the lower limit";
    Vec3 pin = bar->transform().TransformPoint({-1, 0, 0});
    EXPECT_NEAR(pin.x, 0, 0.01f);
    EXPECT_NEAR(pin.y, 0, 0.01f);

    // The limits have to go first, since they would stop the motor at 30 degrees. The joint
    // already exists here, so the changes go through setters and not through the plain fields used
    // before activation.
    hinge->SetUseLimits(false);
    hinge->SetMotor(180, 1000);
    hinge->SetUseMotor(true);
    Steps(50);
    EXPECT_NEAR(hinge->jointSpeed(), 180, 5);
    // One second at 180 degrees a second, starting near -30, ends near 150, far beyond the old
    // upper limit.
    EXPECT_GT(hinge->jointAngle(), 90);

    bar->SetActive(false);
    // Deactivation drops the joint at once, while activation only makes it again in the next step.
    EXPECT_FALSE(hinge->isConnected());
    bar->SetActive(true);
    EXPECT_FALSE(hinge->isConnected()) << "joints are made at the start of the next step";
    Steps(1);
    EXPECT_TRUE(hinge->isConnected());
}

TEST_F(PhysicsBodyTest, ASpunShapelessBodyIsStoppedByItsHingeLimitsAndLeavesItsPartnerHanging) {
    // A light hand hanging from the world, and below it a grip with no shape of its own on a
    // limited hinge, given a fast spin now and then as a walker's held weapon is.
    GameObject* hand = Body("hand", {0, 0});
    hand->AddComponent<BoxCollider>()->SetSize({0.11f, 0.32f});
    hand->GetComponent<Rigidbody>()->SetMass(0.1f);
    hand->AddComponent<HingeJoint>()->anchor = {0, 0.14f};
    hand->SetActive(true);
    GameObject* grip = Body("grip", {0.02f, -0.12f});
    auto* gripBody = grip->GetComponent<Rigidbody>();
    gripBody->SetMass(0.02f);
    gripBody->SetAngularDrag(2);
    auto* hinge = grip->AddComponent<HingeJoint>();
    hinge->connectedBody = hand->GetComponent<Rigidbody>();
    hinge->useLimits = true;
    hinge->lowerAngle = -50;
    hinge->upperAngle = 50;
    grip->SetActive(true);
    // The joint is made in this step, so the spins below start with the limits already in force.
    Steps(1);
    ASSERT_TRUE(hinge->isConnected());

    float worstHandSpeed = 0, worstGripAngle = 0;
    for (int spin = 0; spin < 4; ++spin) {
        // The sign alternates, so both the upper and the lower limit are hit twice.
        gripBody->SetAngularVelocity(spin % 2 ? -399 : 399);
        // The peaks are sampled after each step, because the overshoot at a limit is brief and
        // would be gone by the end.
        for (int i = 0; i < 40; ++i) {
            Steps(1);
            worstHandSpeed = std::max(worstHandSpeed, std::fabs(hand->GetComponent<Rigidbody>()->angularVelocity()));
            worstGripAngle = std::max(worstGripAngle, std::fabs(hinge->jointAngle()));
        }
    }
    // At 399 degrees a second the grip turns about 8 degrees in one step, so 60 allows little more
    // than one step of overshoot past the limit of 50.
    EXPECT_LT(worstGripAngle, 60) << "the limits stop the grip's spin";
    EXPECT_LT(worstHandSpeed, 90) << "the hand is nudged, not swung round by the grip";
}

TEST_F(PhysicsBodyTest, PartsOfAReusedTemplateAreJoinedAgain) {
    Prefab prefab("pendulum", [](GameObject& root) {
        auto* anchor = root.AddComponent<Rigidbody>();
        anchor->SetBodyType(BodyType::Kinematic);
        root.AddComponent<BoxCollider>();
        GameObject* bob = Scene::Current().CreateObject("bob");
        bob->transform().SetParent(&root.transform(), false);
        bob->transform().SetLocalPosition({1, 0, 0});
        bob->AddComponent<Rigidbody>();
        bob->AddComponent<BoxCollider>();
        auto* hinge = bob->AddComponent<HingeJoint>();
        hinge->connectedBody = anchor;
        // The bob sits one unit to the right of the root, so this anchor falls on the root's
        // centre.
        hinge->anchor = {-1, 0};
    });
    GameObject* pendulum = ObjectPool::Spawn(prefab, {});
    auto* hinge = pendulum->transform().GetChild(0)->gameObject().GetComponent<HingeJoint>();
    Steps(1);
    ASSERT_TRUE(hinge->isConnected());
    ObjectPool::Return(pendulum);
    Steps(1);
    // The return took the parts out of the world and their joint with them. The step after this
    // spawn has to build the joint again from the reference kept in connectedBody.
    ASSERT_EQ(ObjectPool::Spawn(prefab, {}), pendulum);
    Steps(1);
    EXPECT_TRUE(hinge->isConnected()) << "the connected part is the same object, handed out with it";
}

TEST_F(PhysicsBodyTest, RelativeJointDragsTowardsItsTarget) {
    GameObject* ball = Ball("ball", {0, 0});
    auto* drag = ball->AddComponent<RelativeJoint>();
    // No connected body is set, so the target is a point in the world. Gravity stays on, and the
    // joint has to carry the ball as well as move it.
    drag->SetTarget({2, 1}, 0);
    Steps(150);
    EXPECT_NEAR(ball->transform().position().x, 2, 0.05f);
    EXPECT_NEAR(ball->transform().position().y, 1, 0.05f);
}

TEST_F(PhysicsBodyTest, KinematicMovePositionArrivesInOneStepAndPushes) {
    Physics2D::SetGravity({0, 0});
    GameObject* pusher = Body("pusher", {0, 0}, BodyType::Kinematic);
    pusher->AddComponent<BoxCollider>();
    pusher->SetActive(true);
    GameObject* ball = Ball("ball", {0.8f, 0});
    auto* rb = pusher->GetComponent<Rigidbody>();
    rb->MovePosition({0.15f, 0});  // within the solver's largest move per step (0.2 world units)
    Steps(1);
    EXPECT_NEAR(rb->position().x, 0.15f, 1e-4f);
    EXPECT_NEAR(pusher->transform().position().x, 0.15f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 0, 1e-5f) << "the move leaves no velocity behind";
    Steps(1);
    // A second step must not repeat the move: a target that stayed pending as an offset would take
    // the pusher to 0.30.
    EXPECT_NEAR(rb->position().x, 0.15f, 1e-4f);
    EXPECT_GT(ball->transform().position().x, 0.81f) << "the move pushed what it met";
}

}  // namespace

namespace {

// Fast small bodies must not pass through one row of thin static tiles, whatever their speed up to the
// solver's cap; a body that was put back keeps its sideways motion.
TEST(ThinWallTest, FastGrainsStopOnOneRowOfTiles) {
    // At speed 10 a grain covers 0.2 units in a 0.02 second step, twice the thickness of a tile,
    // so checking only the end positions of a step could miss the row altogether.
    for (float speed : {4.0f, 7.0f, 10.0f}) {
        for (bool isCircle : {true, false}) {
            engine::Engine e;
            for (int i = -3; i <= 3; ++i) {
                engine::GameObject* tile = engine::GameObject::Create("tile");
                tile->transform().SetPosition({i * 0.1f, 0, 0});
                tile->AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f});
                tile->AddComponent<engine::Rigidbody>()->SetBodyType(engine::BodyType::Static);
            }
            engine::GameObject* grain = engine::GameObject::Create("grain");
            // Slightly off the middle of a tile, so the grain does not land in perfect symmetry.
            grain->transform().SetPosition({0.013f, 0.4f, 0});
            if (isCircle)
                grain->AddComponent<engine::CircleCollider>()->SetRadius(0.04f);
            else
                grain->AddComponent<engine::BoxCollider>()->SetSize({0.08f, 0.08f});
            auto* rb = grain->AddComponent<engine::Rigidbody>();
            rb->SetVelocity({0.5f, -speed});
            e.Run(30);
            // The tiles' tops are at 0.05 and a resting grain's centre is at about 0.09, so a
            // centre below the tops means it sank in or went through.
            EXPECT_GT(grain->transform().position().y, 0.05f) << speed << (isCircle ? " circle" : " box");
        }
    }
}

}  // namespace
