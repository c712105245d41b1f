/*
 * Checks that an effect can reach a receiver by asking a game object for an interface instead of a
 * concrete component class, using a small component that implements two of the three contracts.
 */
#include <gtest/gtest.h>

#include "core/IDamage.h"
#include "core/IFire.h"
#include "core/IFreezing.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

// A limb-like receiver: burns and takes damage, but cannot freeze.
struct Receiver : engine::Component, IDamage, IFire {
    float damage = 0;
    int fires = 0;
    void TakeDamage(float _damage) override { damage += _damage; }
    void Fire(float) override { ++fires; }
    void StopFire() override {}
};

// An effect finds the contract on the touched object alone and does nothing without it.
TEST(ContractsTest, EffectsFindTheirContractOnTheTouchedObjectOnly) {
    engine::Engine engine;
    engine::GameObject* body = engine::GameObject::Create("body");
    engine::GameObject* limb = engine::GameObject::Create("limb");
    limb->transform().SetParent(&body->transform());
    auto* receiver = limb->AddComponent<Receiver>();
    engine::GameObject* stone = engine::GameObject::Create("stone");

    auto hit = [](engine::GameObject& touched) {
        int applied = 0;
        // Each contract is asked for by itself, and the comma keeps the count inside the if, so it
        // rises just when the call is made.
        if (auto* d = touched.GetComponent<IDamage>()) d->TakeDamage(10), ++applied;
        if (auto* f = touched.GetComponent<IFire>()) f->Fire(-1), ++applied;
        if (auto* z = touched.GetComponent<IFreezing>()) z->Freeze(true), ++applied;
        return applied;
    };
    EXPECT_EQ(hit(*limb), 2);
    EXPECT_EQ(receiver->damage, 10);
    EXPECT_EQ(receiver->fires, 1);
    // The limb is a child of the body, so a search through children would find its receiver and
    // return 2 here.
    EXPECT_EQ(hit(*body), 0) << "not looked up in children";
    EXPECT_EQ(hit(*stone), 0);
}

}  // namespace
