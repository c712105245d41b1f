#pragma once
// The running game with the shipped humanoid templates, a weapon and a projectile that only write
// down what they are asked, and helpers to find a humanoid's limbs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "characters/BodyPartController.h"
#include "characters/HumanController.h"
#include "core/IBullet.h"
#include "core/IWeapon.h"
#include "core/IWeaponState.h"
#include "core/IWorldRegistry.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/HingeJoint.h"
#include "tests/elements/ElementTestSupport.h"

namespace humantest {

using elementtest::T;
using engine::GameObject;
using engine::Vec2;

// A weapon lying free until a hand takes it; it lists itself with the world's free weapons.
class TestWeapon : public engine::Component, public IWeapon, public IWeaponState {
public:
    DotElementType type = DotElementType::Pistol;
    bool isFrozen = false, isHeld = false;
    engine::Transform* owner = nullptr;
    std::vector<std::string> calls;

    void OnEnable() override {
        if (IWorldRegistry::instance) IWorldRegistry::instance->Enlist(WorldList::Weapons, &gameObject());
    }
    void Active() override { calls.push_back("Active"); }
    void AutoActive() override { calls.push_back("AutoActive"); }
    void StopActive() override { calls.push_back("StopActive"); }
    void SetOwned(engine::Transform* trOwned) override { owner = trOwned; }
    void Hold() override {
        calls.push_back("Hold");
        isHeld = true;
        if (IWorldRegistry::instance) IWorldRegistry::instance->Delist(WorldList::Weapons, &gameObject());
    }
    void Drop() override {
        calls.push_back("Drop");
        // Still parented to the hand when it is told: the order the hand keeps.
        wasInHandAtDrop =
            transform().parent() != nullptr && transform().parent()->gameObject().name() == "trContainWeapon";
        isHeld = false;
        owner = nullptr;
    }
    DotElementType WeaponType() const override { return type; }
    bool IsHeld() const override { return isHeld; }
    bool IsFrozen() const override { return isFrozen; }
    bool wasInHandAtDrop = false;
};

// A projectile; `weapon` stands for the weapon that fired it (see WeaponBody).
class TestBullet : public engine::Component, public IBullet {
public:
    TestWeapon* weapon = nullptr;
    TestBullet() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    BaseWeaponController* GetParentOwned() override {
        return reinterpret_cast<BaseWeaponController*>(weapon);
    }
    void SetParentOwned(BaseWeaponController* p) override { weapon = reinterpret_cast<TestWeapon*>(p); }
    void SetOwned(engine::Transform*) override {}
};

class HumanFixture : public elementtest::ElementFixture {
public:
    // Where a standing humanoid's head is on the empty map's floor at x.
    Vec2 Standing(float x) const { return {x, dust->minBoundGrid.y + 1.42f}; }

    HumanController* SpawnHuman(T type, Vec2 at) { return SpawnAs<HumanController>(type, at); }
    HumanController* StandingHuman(T type, float x, float settle = 1.5f) {
        HumanController* h = SpawnHuman(type, Standing(x));
        if (h) Wait(settle);
        return h;
    }
    static BodyPartController* Limb(HumanController& h, std::string_view name) {
        for (engine::HingeJoint* hinge : h.hingeHumans)
            if (hinge->gameObject().name() == name) return hinge->GetComponent<BodyPartController>();
        return nullptr;
    }
    TestWeapon* MakeWeapon(Vec2 at, DotElementType type = DotElementType::Pistol) {
        GameObject* g = GameObject::Create("testWeapon");
        g->SetActive(false);
        g->SetLayer(engine::Layers::NameToLayer("Weapon"));
        g->transform().SetPosition({at, 0});
        g->AddComponent<engine::Rigidbody>()->SetMass(0.2f);
        g->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.1f});
        auto* w = g->AddComponent<TestWeapon>();
        w->type = type;
        g->SetActive(true);
        return w;
    }
    // The shipped template of `type` with the named objects (and what hangs below them) taken out,
    // registered under a path of its own.
    const engine::Prefab* TemplateWithout(T type, std::initializer_list<std::string> names) {
        const std::string path(game->prefabsMgr->ResourcePath(type));
        const auto text = engine::Resources::LoadText(path);
        if (!text) return nullptr;
        nlohmann::json j = nlohmann::json::parse(*text);
        std::function<void(nlohmann::json&)> cut = [&](nlohmann::json& node) {
            if (!node.contains("children")) return;
            auto& kids = node["children"];
            for (auto it = kids.begin(); it != kids.end();) {
                bool isCut = false;
                for (const std::string& n : names) isCut = isCut || (*it)["name"] == n;
                if (isCut) {
                    it = kids.erase(it);
                } else {
                    cut(*it);
                    ++it;
                }
            }
        };
        cut(j);
        std::string own = "Test/" + path;
        for (const std::string& n : names) own += "-" + n;
        return engine::Resources::AddPrefab(own, engine::Prefab::FromJson(j.dump(), own));
    }
    HumanController* SpawnFrom(const engine::Prefab& prefab, Vec2 at) {
        GameObject* g = engine::ObjectPool::Spawn(prefab, {at, 0});
        if (!g) return nullptr;
        dust->AdoptIntoWorld(*g);
        return g->GetComponent<HumanController>();
    }
    // Every position of the humanoid's bodies is a number.
    static bool IsFinite(const HumanController& h) {
        for (engine::Rigidbody* rb : h.rb_allBody) {
            const Vec2 p = rb->position();
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        }
        return true;
    }
};

}  // namespace humantest
