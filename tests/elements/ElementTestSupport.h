#pragma once
// The running game of the world tests, with the shipped templates of the elements, a probe that
// records every contract call it receives, and waits measured in frames. The element tests live in
// namespace elementtest, where the names below are at hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/IBomb.h"
#include "core/IFire.h"
#include "core/IFreezing.h"
#include "core/LayermaskMgr.h"
#include "engine/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/common/WorldTestSupport.h"

namespace elementtest {

using engine::GameObject;
using engine::ObjectPool;
using engine::Vec2;
using T = DotElementType;

// Something that can be set off, set burning and frozen: it only writes down what it was asked.
class Probe : public engine::Component, public IBomb, public IFire, public IFreezing {
public:
    std::vector<std::string> calls;
    void StartExplode(float delayTime) override { Note("StartExplode", delayTime); }
    void Fire(float time) override { Note("Fire", time); }
    void StopFire() override { calls.push_back("StopFire"); }
    void Freeze(bool unfrozen) override { calls.push_back(unfrozen ? "Freeze(true)" : "Freeze(false)"); }
    void UnFreeze() override { calls.push_back("UnFreeze"); }

private:
    void Note(const char* what, float v) {
        calls.push_back(std::string(what) + "(" + std::to_string(static_cast<int>(v)) + ")");
    }
};

class ElementFixture : public worldtest::WorldFixture {
public:
    GameObject* Spawn(T type, Vec2 at, float angle = 0) { return Spawn(type, at, {0, 0, angle}); }
    GameObject* Spawn(T type, Vec2 at, engine::Vec3 euler) {
        const engine::Prefab* p = game->prefabsMgr->GetDotElementPrefab(type);
        EXPECT_NE(p, nullptr) << static_cast<int>(type);
        if (!p) return nullptr;
        GameObject* g = engine::ObjectPool::Spawn(*p, {at, 0}, engine::Quat::Euler(euler));
        if (g) dust->AdoptIntoWorld(*g);
        return g;
    }
    template <class C>
    C* SpawnAs(T type, Vec2 at) {
        GameObject* g = Spawn(type, at);
        return g ? g->GetComponent<C>() : nullptr;
    }
    // A flame just above a point: its particles reach what is there.
    GameObject* FlameAbove(Vec2 at) { return Spawn(T::Fire, at + Vec2{0, 0.1f}); }

    // A box on the "element" layer with a probe; static unless it should fall.
    Probe* MakeProbe(Vec2 at, Vec2 size = {0.1f, 0.1f}, bool isDynamic = false,
                     const char* tag = "Untagged") {
        GameObject* g = GameObject::Create("probe");
        g->SetLayer(engine::Layers::NameToLayer(LayermaskMgr::Layer_Element));
        g->SetTag(tag);
        g->transform().SetPosition({at, 0});
        auto* rb = g->AddComponent<engine::Rigidbody>();
        rb->SetBodyType(isDynamic ? engine::BodyType::Dynamic : engine::BodyType::Static);
        g->AddComponent<engine::BoxCollider>()->SetSize(size);
        return g->AddComponent<Probe>();
    }

    // Runs frames until `done` holds; the game seconds it took, or -1 after `limit` seconds.
    float WaitUntil(const std::function<bool()>& done, float limit) {
        const int frames = static_cast<int>(limit / worldtest::FRAME) + 1;
        for (int i = 1; i <= frames; ++i) {
            Tick();
            if (done()) return static_cast<float>(i) * worldtest::FRAME;
        }
        return -1;
    }
};

}  // namespace elementtest
