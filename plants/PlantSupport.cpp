/*
 * Gives plants their shared helpers for spawning items, testing for obstacles, tinting sprites and
 * growing back after a delay. Only the delayed respawn keeps state: one static list of task ids,
 * which RespawnLater fills and the despawn-all event empties through CancelRespawns.
 */
#include "plants/PlantSupport.h"

#include <vector>

#include "core/GameConfig.h"
#include "core/GameEvents.h"
#include "core/GameMgr.h"
#include "core/IWorldRegistry.h"
#include "core/LayermaskMgr.h"
#include "core/PrefabsMgr.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace plants {

engine::GameObject* SpawnItem(DotElementType type, engine::Vec3 at) {
    GameMgr* game = GameMgr::instance;
    if (!game || !game->prefabsMgr) return nullptr;
    const engine::Prefab* prefab = game->prefabsMgr->GetDotElementPrefab(type);
    if (!prefab) return nullptr;
    engine::GameObject* g = engine::ObjectPool::Spawn(*prefab, at);
    if (g && IWorldRegistry::instance) IWorldRegistry::instance->AdoptIntoWorld(*g);
    return g;
}

void SpawnAsh(engine::Vec3 at) {
    IWorldRegistry* world = IWorldRegistry::instance;
    // Ash is optional: at the element limit, or without a world, it is left out.
    if (!world || world->cnt_dot_element() >= GameConfig::LIMIT_DOT_ELEMENT) return;
    SpawnItem(DotElementType::Ash, at);
}

void ShowEffect(engine::GameObject* effect, bool on) {
    if (effect && effect->activeSelf() != on) effect->SetActive(on);
}

bool IsStopper(const engine::GameObject& other) {
    // The layer number becomes a bit for the mask test: layer 8 gives 256.
    return other.CompareTag(Tags::Tag_Boundary) || ((1u << other.layer()) & LayermaskMgr::maskSolid()) != 0;
}

bool IsStopper(const engine::Collider& other) {
    // The wall's tag sits on the object of its body; the layer on the collider's own.
    const engine::GameObject& own = other.gameObject();
    return IsStopper(own) ||
           (other.attachedRigidbody() && IsStopper(other.attachedRigidbody()->gameObject()));
}

namespace {

// The plants waiting to grow back. Clearing the world clears them too: a cleared world stays empty.
struct PendingRespawns {
    GameEvents* events = nullptr;
    MulticastEvent::Id subscription = 0;
    std::vector<engine::RoutineId> tasks;
};

PendingRespawns& Pending() {
    static PendingRespawns pending;
    return pending;
}

void CancelRespawns() {
    PendingRespawns& p = Pending();
    // Without a game manager there is nothing to cancel with, but the ids are still forgotten.
    if (GameMgr* game = GameMgr::instance)
        for (engine::RoutineId id : p.tasks) game->CancelDelayActionGameTime(id);
    p.tasks.clear();
}

}  // namespace

void RespawnLater(DotElementType type, engine::Vec3 at, float seconds) {
    GameMgr* game = GameMgr::instance;
    if (!game) return;
    PendingRespawns& p = Pending();
    GameEvents* events = game->gameEvents.get();
    // Subscribes on first use, and again when the events object has changed or the subscription is
    // gone. Ids noted before that are dropped without being cancelled.
    if (events && (p.events != events || !events->onDespawnAllElement.IsSubscribed(p.subscription))) {
        p.tasks.clear();
        p.events = events;
        p.subscription = events->onDespawnAllElement.Subscribe([] { CancelRespawns(); });
    }
    // Finished tasks are weeded out on each call, so the list does not grow with every respawn.
    std::erase_if(p.tasks, [game](engine::RoutineId id) { return !game->IsRoutineRunning(id); });
    // The lambda holds copies of type and position and nothing of the plant, which may be gone by
    // then. Whether a game is being played is asked when the delay ends, not when it starts.
    p.tasks.push_back(game->DelayActionGameTime(seconds, [type, at] {
        if (IWorldRegistry* world = IWorldRegistry::instance; world && world->isPlayingGame())
            SpawnItem(type, at);
    }));
}

engine::Color BurntTint(float t) {
    constexpr engine::Color fresh{1, 1, 1, 1}, charred{0.42f, 0.27f, 0.16f, 1};
    // Halfway, t = 0.5 gives (0.71, 0.635, 0.58); values outside 0 to 1 are clamped to the end
    // colours.
    return engine::Color::Lerp(fresh, charred, engine::mathf::Clamp01(t));
}

engine::Color PoisonedTint() {
    return {0.78f, 0.6f, 0.92f, 1};
}

engine::Color ErodedTint() {
    return {0.92f, 0.9f, 0.58f, 1};
}

void Tint(const std::vector<engine::SpriteRenderer*>& sprites, engine::Color c) {
    // The pointers are used unchecked, so the list must hold no null.
    for (engine::SpriteRenderer* s : sprites) s->SetColor(c);
}

}  // namespace plants
