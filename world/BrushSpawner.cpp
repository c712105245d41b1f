/*
 * Turns the pointer into placed or erased items. Each routine is a loop that reads the pointer
 * once a frame and maps it to the world through world_: people and seeds are placed once per
 * press, grid materials are painted along the drag, and the eraser works while the pointer is
 * held. Placing checks the grid bounds, the free space and the limits first, then spawns from the
 * pool and hands the item to AdoptIntoWorld. The limits are read from the registry's counts, so an
 * item has to be adopted to be counted.
 */
#include "world/BrushSpawner.h"

#include <cmath>
#include <optional>

#include "characters/BodyPartController.h"
#include "core/GameConfig.h"
#include "core/GameMgr.h"
#include "core/ILiana.h"
#include "core/LayermaskMgr.h"
#include "core/PrefabsMgr.h"
#include "core/Tags.h"
#include "elements/BaseDotElement.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "plants/BasePlantElement.h"
#include "plants/FlowerElement.h"
#include "world/IMapStore.h"
#include "world/IPaintSurface.h"
#include "world/WorldRegistry.h"

using engine::GameObject;
using engine::Input;
using engine::Vec2;
using engine::Vec3;

namespace {

// The primary pointer this frame. A press that begins and ends in the same frame still counts as
// held for that frame; the frame it is released in does not.
struct Touch {
    bool began = false, held = false;
};
Touch ReadTouch() {
    Touch t;
    t.began = Input::GetPointerDown();
    t.held = Input::GetPointer() && (!Input::GetPointerUp() || t.began);
    return t;
}

PrefabsMgr* Prefabs() {
    return GameMgr::instance ? GameMgr::instance->prefabsMgr.get() : nullptr;
}

Vec2 RandomInCircle(float radius) {
    // The root spreads the points evenly over the disc; a plain random radius would crowd them at
    // the centre.
    const float r = radius * std::sqrt(engine::Random::Value());
    const float a = engine::Random::Value() * 2 * engine::PI;
    return {r * std::cos(a), r * std::sin(a)};
}

bool IsCreateMapMode() {
    return IMapStore::instance && IMapStore::instance->isCreateMap();
}

}  // namespace

int BrushSpawner::SnapIndex(float ratio) {
    // nearbyint rounds halves to even in the default rounding mode: 2.5 -> 2, 3.5 -> 4.
    return static_cast<int>(std::nearbyint(ratio));
}

BrushSpawner::BrushSpawner(IPaintSurface& world) : world_(world) {
    // EraseAt reuses this buffer, so erasing frame after frame need not allocate a new one.
    hits_.reserve(64);
}

bool BrushSpawner::IsFreeCell(Vec2 p) const {
    // The ray is almost without length, so this asks whether an element lies at the point itself,
    // not beside it.
    return !engine::Physics2D::Raycast(p, {1, 0}, 0.0001f, LayermaskMgr::maskElement());
}

bool BrushSpawner::IsFreePoint(Vec2 p) const {
    return !engine::Physics2D::Raycast(p, {0, 0}, 0.001f, LayermaskMgr::maskElement());
}

GameObject* BrushSpawner::Place(const engine::Prefab& prefab, Vec2 at) {
    GameObject* obj = engine::ObjectPool::Spawn(prefab, {at, 0}, {});
    // A failed spawn is not adopted, and the caller gets the null.
    if (obj) world_.AdoptIntoWorld(*obj);
    return obj;
}

void BrushSpawner::PlaceTilted(const engine::Prefab& prefab, Vec2 at, Vec3 euler) {
    // Registers again once tilted, so its record holds the final rotation.
    GameObject* obj = engine::ObjectPool::Spawn(prefab, {at, 0}, {});
    if (!obj) return;
    // Stays inactive through adoption and turning. The angle must be set before the last line,
    // since the saved record is taken on activation.
    obj->SetActive(false);
    world_.AdoptIntoWorld(*obj);
    obj->transform().SetEulerAngles(euler);
    obj->SetActive(true);
}

// A type without a cap never counts as full. With a cap of 20, the twentieth item makes this true.
bool BrushSpawner::IsCapReached(DotElementType type) const {
    std::optional<int32_t> cap = GameConfig::Cap(type);
    return cap && world_.registry().CountOf(type) >= *cap;
}

// Chooses which count a painted material is held to. Platforms and map authoring use the total of
// all elements whatever the type, shared materials use that same total, and a type with a cap of
// its own uses its own count.
bool BrushSpawner::IsGridAtLimit(DotElementType type, bool isPlatform) const {
    if (isPlatform || IsCreateMapMode())
        return world_.registry().cnt_dot_element() >= GameConfig::LIMIT_DOT_ELEMENT;
    // For whole counts, "more than LIMIT - 1" is the same test as "at least LIMIT".
    if (GameConfig::IsSharedLimitMaterial(type))
        return world_.registry().cnt_dot_element() > GameConfig::LIMIT_DOT_ELEMENT - 1;
    if (GameConfig::HasCap(type)) return IsCapReached(type);
    return false;  // sand, soil, sawdust, fire, ice: never refused
}

// Puts down one dab of the brush at p. Normally that is a block of four cells with the snapped
// cell at its upper right; in map authoring it is the snapped cell alone.
void BrushSpawner::PaintCells(DotElementType type, const engine::Prefab& prefab, bool isPlatform, Vec2 p) {
    static constexpr int BLOCK[4][2] = {{-1, -1}, {-1, 0}, {0, -1}, {0, 0}};
    static constexpr int SINGLE[1][2] = {{0, 0}};
    const bool isAuthoring = !isPlatform && IsCreateMapMode();
    // These types are tested again for each cell, because the caller checks the limit once before
    // the dab and one dab can place four items. With a cap of 10 and 9 placed, one more fits and
    // the remaining cells are skipped.
    const bool isCellCapped =
        !isPlatform && !isAuthoring && !GameConfig::IsSharedLimitMaterial(type) && GameConfig::HasCap(type);
    // With a cell size of 0.25, x = 0.6 gives the ratio 2.4, index 2 and a cell at 0.5.
    const int cx = SnapIndex(p.x / world_.CellSize()), cy = SnapIndex(p.y / world_.CellSize());
    // If the snapped cell is off the grid the whole dab is dropped, even where a neighbouring cell
    // would be inside.
    if (!world_.IsPosInsideGrid(
            {static_cast<float>(cx) * world_.CellSize(), static_cast<float>(cy) * world_.CellSize()}))
        return;
    const int(*offsets)[2] = isAuthoring ? SINGLE : BLOCK;
    const int count = isAuthoring ? 1 : 4;
    for (int i = 0; i < count; ++i) {
        const Vec2 cell{static_cast<float>(cx + offsets[i][0]) * world_.CellSize(),
                        static_cast<float>(cy + offsets[i][1]) * world_.CellSize()};
        // Tested per cell, since a block at the edge can reach outside and dragging goes over
        // cells that are already filled.
        if (!world_.IsPosInsideGrid(cell) || !IsFreeCell(cell)) continue;
        if (isCellCapped && IsCapReached(type)) continue;
        // Platforms and authored items sit exactly on the cell; other materials are shifted by up
        // to SpawnRadius, so that they do not form a perfect grid.
        const Vec2 at = isPlatform || isAuthoring ? cell : cell + RandomInCircle(world_.SpawnRadius());
        world_.SendUsageEvent(type);
        Place(prefab, at);
    }
}

// Places at most one person per press, as it acts on began and not on held. The limit is looked at
// after the position, so a press on an occupied or outside point shows no warning.
engine::Routine BrushSpawner::ieSpawnHuman(DotElementType type) {
    while (true) {
        const Touch touch = ReadTouch();
        if (touch.began && !world_.IsTouchBlocked()) {
            const Vec2 p = world_.PointerWorldPoint();
            if (world_.IsPosInsideGrid(p) && IsFreePoint(p)) {
                if (world_.registry().cnt_human_element() < GameConfig::LIMIT_HUMAN_ELEMENT) {
                    PrefabsMgr* prefabs = Prefabs();
                    if (const engine::Prefab* prefab =
                            prefabs ? prefabs->GetDotElementPrefab(type) : nullptr) {
                        world_.SendUsageEvent(type);
                        Place(*prefab, p);
                    }
                } else {
                    world_.ShowWarningLimit();
                }
            }
        }
        // Reached on every pass; without it the loop would never give control back.
        co_await engine::WaitNextFrame();
    }
}

engine::Routine BrushSpawner::ieSpawnSeed(DotElementType type) {
    using Placement = GameConfig::Placement;
    // Read once, since the type stays the same for the life of the routine.
    const Placement placement = GameConfig::PlacementOf(type);
    while (true) {
        const Touch touch = ReadTouch();
        if (touch.began && !world_.IsTouchBlocked()) {
            const Vec2 p = world_.PointerWorldPoint();
            PrefabsMgr* prefabs = Prefabs();
            if (world_.IsPosInsideGrid(p) && IsFreePoint(p) && prefabs) {
                world_.SendUsageEvent(type);
                if (placement == Placement::Plain && !GameConfig::HasCap(type)) {
                    // Nothing to count it against (only a type without a template gets here):
                    // painting stops until another item is selected.
                    co_return;
                }
                // NoLimit skips the cap even if the type has one. For the other placements a full
                // cap shows the warning and nothing is spawned.
                if (placement != Placement::NoLimit && IsCapReached(type)) {
                    world_.ShowWarningLimit();
                } else if (placement == Placement::RandomDog) {
                    if (const engine::Prefab* dog = prefabs->GetRandomDog()) Place(*dog, p);
                } else if (const engine::Prefab* prefab = prefabs->GetDotElementPrefab(type)) {
                    if (placement == Placement::Tilted)
                        PlaceTilted(*prefab, p, {-90, 0, 0});
                    else
                        Place(*prefab, p);
                }
            }
        }
        co_await engine::WaitNextFrame();
    }
}

// Paints along the pointer's path. Frames can be far apart on a fast drag, so the gap since the
// last painted point is filled with dabs about one cell apart. A null template ends the routine at
// once.
engine::Routine BrushSpawner::ieSpawnGrid(DotElementType type, bool isPlatform) {
    PrefabsMgr* prefabs = Prefabs();
    const engine::Prefab* prefab = prefabs ? prefabs->GetDotElementPrefab(type) : nullptr;
    if (!prefab) co_return;  // logged by the registry; nothing could be placed
    // This start value is never painted from: isStroke is false until a real point has been
    // stored.
    Vec2 lastMousePos{0, 0};
    bool isStroke = false;  // the current press has a starting point on the world
    while (true) {
        const Touch touch = ReadTouch();
        if ((touch.began || touch.held) && !world_.IsTouchBlocked()) {
            const Vec2 wp = world_.PointerWorldPoint();
            if (touch.began) {
                lastMousePos = wp;
                isStroke = true;
                if (IsGridAtLimit(type, isPlatform)) ShowWarningLimitInside(wp);
            }
            if (touch.held) {
                // A press that began on the interface starts its stroke where it enters the world,
                // not at the end of the previous stroke.
                if (!isStroke) {
                    lastMousePos = wp;
                    isStroke = true;
                }
                if (IsGridAtLimit(type, isPlatform)) {
                    ShowWarningLimitInside(wp);  // the stroke resumes from lastMousePos later
                } else {
                    const float d = Vec2::Distance(lastMousePos, wp);
                    // The distance in cells. A move of 1 unit with cells of 0.25 gives n = 4 and
                    // dabs at t = 0, 0.25, 0.5 and 0.75. The end point is left out because the
                    // next frame starts there; if the pointer rests, the short-move branch paints
                    // it.
                    const float n = d / world_.CellSize();
                    if (d > world_.CellSize()) {
                        for (int k = 0; static_cast<float>(k) < n; ++k) {
                            const float t = engine::mathf::Clamp01(static_cast<float>(k) / n);
                            PaintCells(type, *prefab, isPlatform, lastMousePos + (wp - lastMousePos) * t);
                        }
                    } else {
                        PaintCells(type, *prefab, isPlatform, wp);
                    }
                    // Moved on only after painting, so that each segment begins where the one
                    // before it ended.
                    lastMousePos = wp;
                }
            }
        }
        // Depends on the pointer alone, so a drag that crosses the interface keeps its stroke and
        // continues from the last painted point.
        if (!touch.held) isStroke = false;
        co_await engine::WaitNextFrame();
    }
}

engine::Routine BrushSpawner::ieEraser() {
    while (true) {
        // The eraser works over the interface and under the gameplay lock alike.
        if (ReadTouch().held) {
            const Vec2 p = world_.PointerWorldPoint();
            if (world_.IsPosInsideGrid(p)) EraseAt(p);
        }
        co_await engine::WaitNextFrame();
    }
}

// Removes what the eraser's circle touches, choosing the way out by the kind of item. The special
// kinds are tested first, because the pool return at the end would take them whole and bypass
// their own removal.
void BrushSpawner::EraseAt(Vec2 p) {
    const float radius = world_.EraserRadius();
    engine::Physics2D::OverlapCircleAll(p, radius, LayermaskMgr::maskTriggerEraser(), hits_);
    for (engine::Collider* c : hits_) {
        GameObject& hit = c->gameObject();
        if (!hit.activeInHierarchy()) continue;  // an earlier hit already took it
        // A liana loses the tiles under the eraser, a limb takes its whole humanoid along, a plant
        // leaves by its own way. Everything else goes back whole: the pooled item that owns the
        // collider, not one of its parts.
        engine::Rigidbody* body = c->attachedRigidbody();
        // The tag is looked for on the rigidbody's object, as the collider may sit on another one.
        // If that object has no ILiana, the hit goes on to the later cases.
        if (body && body->gameObject().CompareTag(Tags::ElementTag_Liana))
            if (auto* liana = body->gameObject().GetComponent<ILiana>()) {
                liana->CheckClearFromPos(p, radius);
                continue;
            }
        if (hit.CompareTag(Tags::ElementTag_BodyPart)) {
            if (auto* limb = hit.GetComponent<BodyPartController>()) limb->Despawn();
            // Skips the pool return, so a limb is never handed back apart from its body.
            continue;
        }
        GameObject* item = &hit;
        // Climbs from the collider to the nearest object with a poolMarker and stops there, so
        // that an outer pooled parent is not taken too. If none is found, the hit object itself is
        // used.
        for (engine::Transform* t = &hit.transform(); t; t = t->parent())
            if (t->gameObject().poolMarker) {
                item = &t->gameObject();
                break;
            }
        // Plants and flowers are tested as separate types; other elements fail both casts and go
        // straight back to the pool.
        if (auto* plant = item->GetComponent<BaseDotElement>();
            plant && (dynamic_cast<BasePlantElement*>(plant) || dynamic_cast<FlowerElement*>(plant))) {
            plant->DespawnGameObect();
            continue;
        }
        engine::ObjectPool::Return(item);
    }
}

// Keeps the warning from showing when the pointer is outside the grid, where nothing could be
// painted anyway.
void BrushSpawner::ShowWarningLimitInside(Vec2 worldPoint) {
    if (world_.IsPosInsideGrid(worldPoint)) world_.ShowWarningLimit();
}
