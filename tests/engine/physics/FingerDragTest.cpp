#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RelativeJoint.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// The finger drag: a relative joint made on a body that fell asleep must pull it at once.
TEST(FingerDragTest, NewJointWakesASleepingBody) {
    Engine e;
    GameObject* link = GameObject::Create("link");
    link->AddComponent<BoxCollider>()->SetSize({0.1f, 0.4f});  // before the body: it must move over to it
    auto* rb = link->AddComponent<Rigidbody>();
    rb->SetGravityScale(0);
    e.Run(120);
    ASSERT_TRUE(rb->IsSleeping());
    GameObject* finger = GameObject::Create("finger");
    finger->AddComponent<Rigidbody>()->SetBodyType(BodyType::Kinematic);
    auto* j = link->AddComponent<RelativeJoint>();
    j->SetEnabled(false);
    j->SetConnectedBody(finger->GetComponent<Rigidbody>());
    j->autoConfigureOffset = false;
    j->maxForce = 60;
    j->SetEnabled(true);
    for (int i = 1; i <= 60; ++i) {
        finger->transform().SetPosition({i * 0.02f, 0, 0});
        e.Tick(1 / 60.f);
    }
    EXPECT_GT(link->transform().position().x, 0.8f);
}

// Joints take the fields set right after they are added: a hinge pinned at the top of a bar.
TEST(FingerDragTest, JointFieldsSetAfterAddingAreTheOnesUsed) {
    Engine e;
    GameObject* bar = GameObject::Create("bar");
    bar->transform().SetLocalScale({0.12f, 0.42f, 1});
    bar->AddComponent<BoxCollider>()->SetSize({1, 1});
    auto* rb = bar->AddComponent<Rigidbody>();
    rb->SetGravityScale(0);
    auto* hinge = bar->AddComponent<HingeJoint>();
    hinge->anchor = {0, 0.5f};
    for (int i = 0; i < 60; ++i) {
        rb->AddForce({2, 0});
        e.Tick(1 / 60.f);
    }
    Vec3 top = bar->transform().TransformPoint({0, 0.5f, 0});
    EXPECT_NEAR(top.x, 0, 0.01f);
    EXPECT_NEAR(top.y, 0.21f, 0.01f);
    EXPECT_GT(bar->transform().position().x, 0.05f) << "it swings about its top";
}

}  // namespace
