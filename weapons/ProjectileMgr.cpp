/*
 * Keeps one program-wide list of live projectiles and offers the helpers that shots use to leave
 * effects and to act on what they hit. Add and Remove maintain the list, and its length is what
 * the population limit is tested against. The spawn helpers reach their templates through GameMgr
 * and return null when the manager or the template is absent, so callers must check before using
 * the result.
 */
#include "weapons/ProjectileMgr.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameMgr.h"
#include "core/IBomb.h"
#include "core/IDamage.h"
#include "core/IWorldRegistry.h"
#include "core/Tags.h"
#include "elements/BaseDotElement.h"
#include "elements/CoalElement.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"

namespace {

// Built on the first call, with room for twice MAX_LIVE (320 entries), so the list does not
// reallocate below that size.
std::vector<engine::ObjectRef>& LiveList() {
    static std::vector<engine::ObjectRef> live = [] {
        std::vector<engine::ObjectRef> v;
        v.reserve(ProjectileMgr::MAX_LIVE * 2);
        return v;
    }();
    return live;
}

PrefabsMgr* Prefabs() {
    return GameMgr::instance ? GameMgr::instance->prefabsMgr.get() : nullptr;
}

}  // namespace

void ProjectileMgr::Add(engine::GameObject& projectile) {
    LiveList().push_back(&projectile);
}

void ProjectileMgr::Remove(engine::GameObject& projectile) {
    auto& live = LiveList();
    auto it = std::find_if(live.begin(), live.end(),
                           [&](const engine::ObjectRef& r) { return r.Get() == &projectile; });
    // Takes out one entry; a projectile that is not listed is ignored.
    if (it != live.end()) live.erase(it);
}

int ProjectileMgr::LiveCount() {
    return static_cast<int>(LiveList().size());
}

// The span looks straight into the list, so it must not be kept across an Add or a Remove: do not
// despawn projectiles while walking it if that removes them.
std::span<const engine::ObjectRef> ProjectileMgr::Live() {
    return LiveList();
}

engine::GameObject* ProjectileMgr::SpawnEffect(PrefabName name, engine::Vec2 at) {
    PrefabsMgr* prefabs = Prefabs();
    const engine::Prefab* prefab = prefabs ? prefabs->GetPrefab(name) : nullptr;
    return prefab ? engine::ObjectPool::Spawn(*prefab, {at, 0}) : nullptr;
}

engine::GameObject* ProjectileMgr::SpawnElement(DotElementType type, engine::Vec2 at, float angle) {
    PrefabsMgr* prefabs = Prefabs();
    const engine::Prefab* prefab = prefabs ? prefabs->GetDotElementPrefab(type) : nullptr;
    engine::GameObject* g =
        prefab ? engine::ObjectPool::Spawn(*prefab, {at, 0}, engine::Quat::Euler(0, 0, angle)) : nullptr;
    // Without a registry the item is still returned, just not adopted.
    if (g && IWorldRegistry::instance) IWorldRegistry::instance->AdoptIntoWorld(*g);
    return g;
}

engine::Vec2 ProjectileMgr::InsideUnitCircle() {
    const float a = engine::Random::Range(0.0f, 6.28318531f);
    // The root keeps the spread even, because area grows with the square of the radius. A draw of
    // 0.25 gives radius 0.5, so a quarter of the points fall in the inner circle that holds a
    // quarter of the area.
    const float d = std::sqrt(engine::Random::Value());
    return {std::cos(a) * d, std::sin(a) * d};
}

// The first match wins, so the order matters: something with IDamage is just hurt, and coal or a
// bomb reacts instead of being despawned by the last branch.
void ProjectileMgr::BurstEffect(engine::GameObject& other, bool evenTitanium) {
    if (auto* damage = other.GetComponent<IDamage>()) {
        damage->TakeDamage(5);
    } else if (auto* coal = other.GetComponent<CoalElement>()) {
        coal->Fire(-1);
    } else if (auto* bomb = other.GetComponent<IBomb>()) {
        bomb->StartExplode(0);
    } else if (auto* element = other.GetComponent<BaseDotElement>();
               element && (evenTitanium || !other.CompareTag(Tags::ElementTag_Titanium))) {
        element->DespawnThis();
    }
}

void ProjectileMgr::ReadMask(uint32_t& mask, const engine::FieldValue& v) {
    std::vector<std::string> names;
    v.Read(names);
    // The list replaces the earlier mask, so an empty list leaves no layers set.
    mask = 0;
    for (const std::string& name : names) {
        const int layer = engine::Layers::NameToLayer(name);
        if (layer < 0) {
            v.Warn("unknown layer name");
            continue;
        }
        // Layers 3 and 5, for example, give 8 | 32 = 40.
        mask |= 1u << layer;
    }
}
