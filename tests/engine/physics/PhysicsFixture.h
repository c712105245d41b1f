/*
 * Builds small physics scenes and records what their contacts report. A test makes objects with
 * the builders, attaches watchers that append to one shared log, runs a number of fixed steps and
 * then counts exact lines in that log. The collision matrix and the trigger query setting are
 * static, so they outlive a test's engine and are put back after it.
 */
#pragma once
// Shared set-up for the physics tests: an engine, object builders and a recording component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

using namespace engine;

// Writes "who:kind:other" lines for every contact and trigger callback it gets.
struct ContactLog : Component {
    ContactLog() {
        SetWantsContacts(true);
        SetWantsContactStay(true);
    }
    std::vector<std::string>* out = nullptr;
    std::string who;
    Collision lastEnter;
    // Counted in Note even when out is null, so a test can check whether callbacks reach an object
    // that is inactive in the hierarchy.
    int callsWhileInactive = 0;
    void Note(const char* kind, const std::string& other) {
        if (!gameObject().activeInHierarchy()) ++callsWhileInactive;
        if (out) out->push_back(who + ":" + kind + ":" + other);
    }
    void OnCollisionEnter(const Collision& c) override {
        // Overwritten by each enter, so it holds the latest collision only.
        lastEnter = c;
        Note("enter", c.gameObject->name());
    }
    void OnCollisionStay(const Collision& c) override { Note("stay", c.gameObject->name()); }
    void OnCollisionExit(const Collision& c) override { Note("exit", c.gameObject->name()); }
    void OnTriggerEnter(Collider& c) override { Note("tenter", c.gameObject().name()); }
    void OnTriggerStay(Collider& c) override { Note("tstay", c.gameObject().name()); }
    void OnTriggerExit(Collider& c) override { Note("texit", c.gameObject().name()); }
};

struct PhysicsFixture : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;

    void TearDown() override {
        Layers::ResetCollisionMatrix();
        Physics2D::queriesHitTriggers = true;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(Time::FIXED_STEP);
    }

    // An empty who falls back to the object's name as it is now; a later rename does not change
    // the lines written.
    ContactLog* Watch(GameObject* obj, std::string who = {}) {
        auto* l = obj->AddComponent<ContactLog>();
        l->out = &log;
        l->who = who.empty() ? obj->name() : who;
        return l;
    }

    // A static box (no Rigidbody).
    GameObject* StaticBox(const char* name, Vec2 center, Vec2 size, bool trigger = false) {
        GameObject* obj = engine.scene.CreateObject(name);
        obj->transform().SetPosition({center.x, center.y, 0});
        auto* box = obj->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return obj;
    }

    // Left inactive so the caller can add colliders, set the layer and attach watchers first. The
    // caller must then activate it, as Ball does.
    GameObject* Body(const char* name, Vec2 center, BodyType type = BodyType::Dynamic) {
        GameObject* obj = engine.scene.CreateObject(name, false);
        obj->transform().SetPosition({center.x, center.y, 0});
        obj->AddComponent<Rigidbody>()->SetBodyType(type);
        return obj;
    }

    GameObject* Ball(const char* name, Vec2 center, float radius = 0.25f, BodyType type = BodyType::Dynamic) {
        GameObject* obj = Body(name, center, type);
        obj->AddComponent<CircleCollider>()->SetRadius(radius);
        obj->SetActive(true);
        return obj;
    }

    // Compares whole lines, such as "ground:enter:ball"; each match adds 1.
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : log) n += l == line;
        return n;
    }
};

}  // namespace physics_test
