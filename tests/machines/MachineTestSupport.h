#pragma once
// The running game with the shipped explosive and trap templates, a target that writes down the
// damage and pushes it receives, and the count of blasts.
#include <gtest/gtest.h>

#include <vector>

#include "core/IDamage.h"
#include "core/IGravity.h"
#include "machines/BlastWave.h"
#include "tests/characters/HumanTestSupport.h"

namespace machinetest {

using elementtest::T;
using engine::GameObject;
using engine::Vec2;

// Something that takes damage and can be pushed: it only writes down what it was given.
class Target : public engine::Component, public IDamage, public IGravity {
public:
    Target() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    std::vector<float> damage;
    std::vector<Vec2> forces;
    void TakeDamage(float d) override { damage.push_back(d); }
    void GravityOn() override {}
    void GravityOff(bool, float) override {}
    void AddForce(Vec2 direction) override { forces.push_back(direction); }
};

class MachineFixture : public humantest::HumanFixture {
public:
    // A small static box on the "element" layer carrying a Target.
    Target* MakeTarget(Vec2 at, Vec2 size = {0.05f, 0.05f}) {
        GameObject* g = GameObject::Create("target");
        g->SetLayer(engine::Layers::NameToLayer(LayermaskMgr::Layer_Element));
        g->transform().SetPosition({at, 0});
        g->AddComponent<engine::Rigidbody>()->SetBodyType(engine::BodyType::Static);
        g->AddComponent<engine::BoxCollider>()->SetSize(size);
        return g->AddComponent<Target>();
    }
    float Floor() const { return dust->minBoundGrid.y; }
    static bool IsGone(const GameObject* g) { return !g || !g->activeInHierarchy(); }
};

}  // namespace machinetest
