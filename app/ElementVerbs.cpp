#include "app/ElementVerbs.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "core/GameConfig.h"
#include "elements/BaseDotElement.h"
#include "elements/CombustibleBlock.h"
#include "elements/FireElement.h"
#include "elements/IceElement.h"
#include "elements/InfernoFireElement.h"
#include "elements/SawDustElement.h"
#include "elements/SnowElement.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"

namespace {

using C = const ScriptCommand&;

const char* TypeName(DotElementType type) {
    const GameConfig::ElementInfo* row = GameConfig::Find(type);
    return row ? row->typeName : "?";
}

// One placed item: its type, where it is, and the flags of its burning or freezing state.
nlohmann::json Describe(const BaseDotElement& e) {
    nlohmann::json j = nlohmann::json::object();
    j["type"] = TypeName(e.elementType);
    const engine::Vec3 p = e.transform().position();
    j["position"] = {p.x, p.y};
    if (auto* block = dynamic_cast<const CombustibleBlock*>(&e)) {
        j["isFiring"] = block->isFiring;
        j["hasFlame"] = static_cast<bool>(block->fire);
    } else if (auto* dust = dynamic_cast<const SawDustElement*>(&e)) {
        j["isFiring"] = dust->isFiring;
    } else if (auto* flame = dynamic_cast<const FireElement*>(&e)) {
        j["isLooping"] = flame->isLooping();
    } else if (auto* inferno = dynamic_cast<const InfernoFireElement*>(&e)) {
        j["isBurning"] = inferno->isBurning();
    } else if (auto* ice = dynamic_cast<const IceElement*>(&e)) {
        j["isLooping"] = ice->isLooping();
    } else if (auto* snow = dynamic_cast<const SnowElement*>(&e)) {
        j["isSnowing"] = snow->isSnowing();
    }
    return j;
}

}  // namespace

void AddElementVerbs(ScriptRunner& runner) {
    // at X Y: the placed items whose colliders contain the world point, as one JSON line.
    runner.AddVerb(
        "at", [](C c, std::string& why) { return ScriptRunner::Floats(c, 2, why); },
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
