/*
 * Lets a script look at the world as JSON. Providers added to the state report describe humanoids,
 * weapons, projectiles and blasts, while the `at` verb prints what lies under one world point.
 * Both read the live registry and components and change nothing in the game. Object references are
 * resolved anew on each call and tested for null, because an object may be gone while its entry
 * remains.
 */
#include "app/ElementVerbs.h"

#include <algorithm>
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
#include "weapons/BaseWeaponController.h"
#include "weapons/ProjectileMgr.h"
#include "machines/BlastWave.h"

namespace {

using C = const ScriptCommand&;

// One placed item: what each of its components says of it (type, position, burning or cold state).
nlohmann::json Describe(const BaseDotElement& e) {
    // Starting from an empty object keeps the result an object even when no enabled component adds
    // a field.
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
    // Without a world registry the key is still written, with an empty array, so a reader can rely
    // on its presence.
    if (IWorldRegistry* world = IWorldRegistry::instance) {
        for (const engine::ObjectRef& ref : world->List(WorldList::Humans)) {
            engine::GameObject* g = ref.Get();
            const HumanController* h = g ? g->GetComponent<HumanController>() : nullptr;
            if (!h) continue;
            // The body's position is preferred to the transform's; the transform serves a humanoid
            // that has no body.
            const engine::Vec2 p = h->rigiBody ? h->rigiBody->position() : h->transform().position().xy();
            // Stays null for empty hands. A held object gives its type name, or its own object
            // name when it has no weapon state.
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

// The weapons in the world list's order (loose ones) followed by those in hands, and the live
// projectiles by template name.
void AddWeaponsState(nlohmann::json& j) {
    nlohmann::json weapons = nlohmann::json::array();
    IWorldRegistry* world = IWorldRegistry::instance;
    // Entries that no longer resolve are kept as null, so an index here is still the position in
    // the world's list.
    std::vector<const engine::GameObject*> humans;
    if (world)
        for (const engine::ObjectRef& ref : world->List(WorldList::Humans)) humans.push_back(ref.Get());
    auto add = [&](const BaseWeaponController& w) {
        const engine::Vec3 p = w.transform().position();
        nlohmann::json holder = nullptr;
        // The holder is found from the humanoid's side, by comparing its weapon object with this
        // one. It is an index into the list above, or null when nobody holds the weapon.
        for (size_t i = 0; i < humans.size(); ++i) {
            const HumanController* h = humans[i] ? humans[i]->GetComponent<HumanController>() : nullptr;
            if (h && h->weaponObject.Get() == &w.gameObject()) holder = static_cast<int>(i);
        }
        weapons.push_back({{"type", TypeName(w.elementType)},
                           {"position", {p.x, p.y}},
                           {"held", w.isHold},
                           {"holder", holder}});
    };
    // Remembers what the first pass reported, so a held weapon that is also in the world's list is
    // not reported twice.
    std::vector<const engine::GameObject*> listed;
    if (world) {
        for (const engine::ObjectRef& ref : world->List(WorldList::Weapons)) {
            const engine::GameObject* g = ref.Get();
            // Inactive weapons are left out of this pass; one that a humanoid holds can still be
            // added by the next.
            const auto* w = g && g->activeInHierarchy() ? g->GetComponent<BaseWeaponController>() : nullptr;
            if (w) add(*w), listed.push_back(g);
        }
        for (const engine::GameObject* g : humans) {
            const HumanController* h = g ? g->GetComponent<HumanController>() : nullptr;
            const engine::GameObject* held = h ? h->weaponObject.Get() : nullptr;
            const auto* w = held ? held->GetComponent<BaseWeaponController>() : nullptr;
            if (w && std::find(listed.begin(), listed.end(), held) == listed.end()) add(*w);
        }
    }
    j["weapons"] = weapons;
    nlohmann::json projectiles = nlohmann::json::object();
    for (const engine::ObjectRef& ref : ProjectileMgr::Live()) {
        const engine::GameObject* g = ref.Get();
        if (!g) continue;
        const std::string& name = g->name();
        // Cuts the suffix that tells copies apart, so "Bolt (3)" counts as "Bolt". When there is
        // no such suffix find returns npos and the whole name is kept.
        const std::string type = name.substr(0, name.find(" ("));
        // The default of 0 covers the first projectile of a type, whose key does not exist yet.
        projectiles[type] = projectiles.value(type, 0) + 1;
    }
    j["projectiles"] = projectiles;
}

}  // namespace

void AddElementVerbs(ScriptRunner& runner) {
    // The state report is shared by the whole process while verbs belong to one runner, so the
    // flag keeps a second runner from adding the providers again.
    static bool isHumansStateAdded = false;
    if (!isHumansStateAdded) {
        isHumansStateAdded = true;
        StateReport::AddProvider(&AddHumansState);
        StateReport::AddProvider(&AddWeaponsState);
        StateReport::AddProvider([](nlohmann::json& j) { j["blasts"] = BlastWave::cntBlasts; });
    }
    // at X Y: the placed items whose colliders contain the world point, as one JSON line.
    runner.AddVerb(
        "at", [](C c, std::string& why) { return ScriptRunner::Point(c, 2, why); },
        [](C c) {
            const engine::Vec2 point{ScriptRunner::Arg(c, 0), ScriptRunner::Arg(c, 1)};
            // The buffer is static so that its storage is reused from one command to the next.
            static std::vector<engine::Collider*> hits;
            // The mask has all bits set, so colliders on every layer are considered.
            engine::Physics2D::OverlapPointAll(point, ~0u, hits);
            // One item can own several colliders under the point. These lists make it appear once,
            // at the place of its first hit.
            std::vector<const BaseDotElement*> seen;
            std::vector<const engine::Component*> seenWeapons;
            nlohmann::json items = nlohmann::json::array();
            for (engine::Collider* collider : hits) {
                // A humanoid's limb (or its head): owner type, limb name and the limb's health.
                engine::GameObject& part = collider->gameObject();
                // Limbs are looked for on the collider's own object, not its parents, so each limb
                // that is hit gets its own entry instead of one for the whole humanoid.
                const engine::Component* limb = part.GetComponent<BodyPartController>();
                if (!limb) limb = part.GetComponent<HumanController>();
                if (limb && part.activeInHierarchy()) {
                    nlohmann::json item = nlohmann::json::object();
                    limb->Describe(item);
                    items.push_back(item);
                    continue;
                }
                // A weapon: its type, position and whether a hand holds it.
                if (const auto* w = collider->GetComponentInParent<BaseWeaponController>()) {
                    bool isSeenWeapon = false;
                    for (const engine::Component* s : seenWeapons) isSeenWeapon = isSeenWeapon || s == w;
                    if (!isSeenWeapon && w->gameObject().activeInHierarchy()) {
                        seenWeapons.push_back(w);
                        nlohmann::json item = nlohmann::json::object();
                        w->Describe(item);
                        items.push_back(item);
                    }
                    // Reached for a repeated or inactive weapon too, so no weapon goes on to the
                    // item lookup below.
                    continue;
                }
                // The collider may sit on a child of the item, so the search goes up through the
                // parents.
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
