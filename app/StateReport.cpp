/*
 * Describes the current scene as a line of JSON and hashes the placement and motion of its active
 * objects. Line writes its own fields first, then hands the same JSON object to the registered
 * providers and last to the enabled components that report state. A later writer can therefore
 * replace an earlier field of the same name.
 */
#include "app/StateReport.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {
// A static inside a function is built on first use, so providers can be added even while other
// globals are being initialised.
std::vector<StateReport::Provider>& Providers() {
    static std::vector<StateReport::Provider> p;
    return p;
}

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // Bytes are hashed, not rounded values: 0.0 and -0.0 count as different, and so does the
    // smallest drift.
    void F(float f) { Bytes(&f, sizeof f); }
    void U(uint32_t u) { Bytes(&u, sizeof u); }
};
}  // namespace

void StateReport::AddProvider(Provider p) { Providers().push_back(std::move(p)); }

uint64_t StateReport::WorldHash() {
    Fnv fnv;
    Scene::Current().ForEachObject([&](GameObject& g) {
        if (!g.activeInHierarchy()) return;
        // The index ties each placement to its object, so two objects that swap places change the
        // input.
        fnv.U(g.id().index);
        Vec3 p = g.transform().position();
        Quat q = g.transform().rotation();
        fnv.F(p.x), fnv.F(p.y), fnv.F(p.z);
        fnv.F(q.x), fnv.F(q.y), fnv.F(q.z), fnv.F(q.w);
        if (auto* rb = g.GetComponent<Rigidbody>()) {
            Vec2 v = rb->velocity();
            fnv.F(v.x), fnv.F(v.y), fnv.F(rb->angularVelocity());
        }
    });
    return fnv.h;
}

std::string StateReport::Line() {
    nlohmann::json j;
    size_t active = 0, bodies = 0;
    Scene::Current().ForEachObject([&](GameObject& g) {
        if (!g.activeInHierarchy()) return;
        ++active;
        if (auto* rb = g.GetComponent<Rigidbody>(); rb && rb->simulated() && rb->bodyType() != BodyType::Static)
            ++bodies;
    });
    // Sixteen hex digits and the terminator. The hash goes out as text because many JSON readers
    // keep numbers as doubles, which are exact only up to 2^53.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(WorldHash()));
    j["frame"] = Time::frameCount();
    j["time"] = Time::time();
    j["timeScale"] = Time::timeScale();
    j["objects"] = Scene::Current().objectCount();
    j["active"] = active;
    j["bodies"] = bodies;
    j["hash"] = hash;
    for (auto& p : Providers()) p(j);
    Scene::Current().ForEachObject([&](GameObject& g) {
        if (!g.activeInHierarchy()) return;
        for (const auto& c : g.components())
            if (c->reportsState() && c->enabled()) c->Describe(j);
    });
    return j.dump();
}
