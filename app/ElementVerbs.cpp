#include "app/ElementVerbs.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "elements/BaseDotElement.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"

namespace {

using C = const ScriptCommand&;

// One placed item: what each of its components says of it (type, position, burning or cold state).
nlohmann::json Describe(const BaseDotElement& e) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& c : e.gameObject().components())
        if (c->enabled()) c->Describe(j);
    return j;
}

}  // namespace

void AddElementVerbs(ScriptRunner& runner) {
    // at X Y: the placed items whose colliders contain the world point, as one JSON line.
    runner.AddVerb(
        "at", [](C c, std::string& why) { return ScriptRunner::Point(c, 2, why); },
        [](C c) {
            const engine::Vec2 point{ScriptRunner::Arg(c, 0), ScriptRunner::Arg(c, 1)};
            static std::vector<engine::Collider*> hits;
            engine::Physics2D::OverlapPointAll(point, ~0u, hits);
            std::vector<const BaseDotElement*> seen;
            nlohmann::json items = nlohmann::json::array();
            for (engine::Collider* collider : hits) {
                const BaseDotElement* e = collider->GetComponentInParent<BaseDotElement>();
                if (!e || !e->gameObject().activeInHierarchy()) continue;
                bool isSeen = false;
                for (const BaseDotElement* s : seen) isSeen = isSeen || s == e;
                if (isSeen) continue;
                seen.push_back(e);
                items.push_back(Describe(*e));
            }
            nlohmann::json line = {{"at", {point.x, point.y}}, {"items", items}};
            const std::string text = line.dump();
            std::fwrite(text.data(), 1, text.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
            return VerbOutcome{};
        });
}
