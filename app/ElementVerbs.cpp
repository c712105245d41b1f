#include "app/ElementVerbs.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/StateReport.h"
#include "characters/BodyPartController.h"
#include "characters/HumanController.h"
#include "core/GameConfig.h"
#include "core/IWeaponState.h"
#include "core/IWorldRegistry.h"
#include "elements/BaseDotElement.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "machines/BlastWave.h"

namespace {

using C = const ScriptCommand&;

// One placed item: what each of its components says of it (type, position, burning or cold state).
nlohmann::json Describe(const BaseDotElement& e) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& c : e.gameObject().components())
        if (c->enabled()) c->Describe(j);
    return j;
}

const char* TypeName(DotElementType type) {
    const GameConfig::ElementInfo* row = GameConfig::Find(type);
    return row ? row->typeName : "?";
}

// The humanoids in the world list's order, with their life and effect flags.
void AddHumansState(nlohmann::json& j) {
    nlohmann::json humans = nlohmann::json::array();
    if (IWorldRegistry* world = IWorldRegistry::instance) {
        for (const engine::ObjectRef& ref : world->List(WorldList::Humans)) {
            engine::GameObject* g = ref.Get();
            const HumanController* h = g ? g->GetComponent<HumanController>() : nullptr;
            if (!h) continue;
            const engine::Vec2 p = h->rigiBody ? h->rigiBody->position() : h->transform().position().xy();
            nlohmann::json weapon = nullptr;
            if (engine::GameObject* w = h->weaponObject.Get()) {
                const auto* state = w->GetComponent<IWeaponState>();
                weapon = state ? std::string(TypeName(state->WeaponType())) : w->name();
            }
            humans.push_back({{"type", TypeName(h->elementType)},
                              {"position", {p.x, p.y}},
                              {"health", h->health()},
                              {"maxHealth", h->GetMaxHealth()},
                              {"facing", h->facing()},
                              {"isOnGround", h->IsOnGround()},
                              {"isDied", h->isDied},
                              {"isFire", h->isFire},
                              {"isPoison", h->isPoison},
                              {"isErode", h->isErode},
                              {"isFrozen", h->isFrozen},
                              {"isGravity", h->isGravity},
                              {"isLightningStrike", h->isLightningStrike},
                              {"isHoldWeapon", h->isHoldWeapon},
                              {"weapon", weapon},
                              {"limbsAttached", h->LimbsAttached()}});
        }
    }
    j["humans"] = humans;
}

}  // namespace

void AddElementVerbs(ScriptRunner& runner) {
    static bool isHumansStateAdded = false;
    if (!isHumansStateAdded) {
        isHumansStateAdded = true;
        StateReport::AddProvider(&AddHumansState);
        StateReport::AddProvider([](nlohmann::json& j) { j["blasts"] = BlastWave::cntBlasts; });
    }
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
                // A humanoid's limb (or its head): owner type, limb name and the limb's health.
                engine::GameObject& part = collider->gameObject();
                const engine::Component* limb = part.GetComponent<BodyPartController>();
                if (!limb) limb = part.GetComponent<HumanController>();
                if (limb && part.activeInHierarchy()) {
                    nlohmann::json item = nlohmann::json::object();
                    limb->Describe(item);
                    items.push_back(item);
                    continue;
                }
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
