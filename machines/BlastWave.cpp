#include "machines/BlastWave.h"

#include <vector>

#include "core/GameConfig.h"
#include "core/GameMgr.h"
#include "core/IBomb.h"
#include "core/IDamage.h"
#include "core/IFire.h"
#include "core/IGravity.h"
#include "core/IWorldRegistry.h"
#include "core/LayermaskMgr.h"
#include "core/PrefabsMgr.h"
#include "core/Tags.h"
#include "elements/BaseDotElement.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "machines/C4Element.h"

using engine::GameObject;

int64_t BlastWave::cntBlasts = 0;

namespace {

// Blasts nest (a blast sets off a bomb whose blast runs inside the loop), so each depth keeps its
// own list of hits; the lists keep their capacity, so a chain allocates nothing once warm.
std::vector<std::vector<engine::Collider*>>& HitLists() {
    static std::vector<std::vector<engine::Collider*>> lists;
    return lists;
}
int depth = 0;

PrefabsMgr* Prefabs() {
    return GameMgr::instance ? GameMgr::instance->prefabsMgr.get() : nullptr;
}

void Hit(GameObject& other, engine::Vec3 at, const BlastSpec& spec, bool isC4, int& c4Found) {
    if (other.CompareTag(Tags::ElementTag_BlackHole) || other.CompareTag(Tags::ElementTag_IgnoreBomb)) return;
    if (auto* damage = other.GetComponent<IDamage>()) {
        damage->TakeDamage(spec.damage);
        if (!other.activeInHierarchy()) return;
        if (auto* gravity = other.GetComponent<IGravity>()) {
            const engine::Vec3 p = other.transform().position();
            const engine::Vec2 d{p.x - at.x, p.y - at.y};
            const float len = d.Length();
            gravity->AddForce(len > 0.00001f ? d * (BlastWave::PUSH / len) : engine::Vec2{});
        }
        if (auto* fire = other.GetComponent<IFire>()) fire->Fire(-1);
        return;
    }
    if (auto* fire = other.GetComponent<IFire>()) {
        fire->Fire(-1);
        return;
    }
    if (auto* bomb = other.GetComponent<IBomb>()) {
        const bool isOtherC4 = isC4 && other.GetComponent<C4Element>() != nullptr;
        bomb->StartExplode(isOtherC4 ? BlastWave::C4_RIPPLE * static_cast<float>(++c4Found) : 0);
        return;
    }
    // Loose material: the item the collider belongs to leaves the world. A collider of the scene
    // itself (no item owns it) stays.
    if (auto* item = other.GetComponentInParent<BaseDotElement>()) item->DespawnThis();
}

}  // namespace

void BlastWave::Explode(engine::Vec3 at, const BlastSpec& spec, bool isC4) {
    Hits(at, spec, isC4);
    SpawnSparks(at, spec.sparks, spec.sparkStep);
    SpawnEffect(at, spec.effect);
}

void BlastWave::Hits(engine::Vec3 at, const BlastSpec& spec, bool isC4) {
    ++cntBlasts;
    auto& lists = HitLists();
    if (static_cast<int>(lists.size()) <= depth) lists.resize(depth + 1);
    ++depth;
    {
        std::vector<engine::Collider*>& hits = lists[depth - 1];
        engine::Physics2D::OverlapCircleAll({at.x, at.y}, spec.radius, LayermaskMgr::maskElement(), hits);
        int c4Found = 0;
        // By index: a nested blast may grow the outer lists, never this one.
        for (size_t i = 0; i < lists[depth - 1].size(); ++i) {
            GameObject& other = lists[depth - 1][i]->gameObject();
            if (!other.activeInHierarchy()) continue;  // swept away or set off earlier in this blast
            Hit(other, at, spec, isC4, c4Found);
        }
    }
    --depth;
}

void BlastWave::SpawnSparks(engine::Vec3 at, int count, float step) {
    PrefabsMgr* prefabs = Prefabs();
    IWorldRegistry* world = IWorldRegistry::instance;
    const engine::Prefab* spark = prefabs ? prefabs->GetDotElementPrefab(DotElementType::Spark) : nullptr;
    if (!spark || !world) return;
    for (int i = 0; i < count; ++i) {
        // A chain of many blasts stops at the world's spark limit rather than flooding it.
        if (world->cnt_spark_element() >= GameConfig::LIMIT_SPARK_ELEMENT) return;
        GameObject* s = engine::ObjectPool::Spawn(*spark, at, engine::Quat::Euler(0, 0, step * static_cast<float>(i)));
        if (s) world->AdoptIntoWorld(*s);
    }
}

void BlastWave::SpawnEffect(engine::Vec3 at, PrefabName effect) {
    // The blasts of a chain come in bursts at nearly one place: beyond a few clouds at once more of
    // them show nothing new and cost the frame its drawing, so they are left out.
    static double recent[MAX_EFFECTS_AT_ONCE] = {};
    static size_t next = 0;
    const double now = engine::Time::time();
    for (double& t : recent)
        if (t > now) t = -1e9;  // the clock started again (a new game)
    if (now - recent[next] < EFFECT_WINDOW) return;
    recent[next] = now;
    next = (next + 1) % MAX_EFFECTS_AT_ONCE;
    PrefabsMgr* prefabs = Prefabs();
    if (const engine::Prefab* fx = prefabs ? prefabs->GetPrefab(effect) : nullptr)
        engine::ObjectPool::Spawn(*fx, at, {});
}
