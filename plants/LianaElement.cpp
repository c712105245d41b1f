/*
 * Grows a chain of pooled tiles, with a leaf now and then, under two container transforms, and
 * takes it down again. The timed routines and the water hits all end in Grow, which picks a cell
 * beside the newest tile and spawns a part there. Each tile gets a reference back to its liana;
 * fire and poison are passed to single tiles, and CheckClearRoot ends the liana once at most one
 * live tile is left. The child order of the body container is the growth order, and Grow relies on
 * it.
 */
#include "plants/LianaElement.h"

#include <nlohmann/json.hpp>

#include "core/GameConfig.h"
#include "core/GameMgr.h"
#include "core/LayermaskMgr.h"
#include "core/Tags.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "plants/BaseTilePlant.h"
#include "plants/LianaLeaf.h"

namespace {

engine::Transform* MakeContainer(engine::Transform& parent, const char* name) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->transform().SetParent(&parent, false);
    g->transform().SetLocalPosition({});
    g->transform().SetLocalScale({1, 1, 1});
    return &g->transform();
}

// The live children of a container (a part taken by acid stays there, inactive, until it is purged).
template <class F>
void ForEachLive(const engine::Transform* container, F&& f) {
    // f must not add or remove children, because the loop runs directly over the container's own
    // list.
    if (!container) return;
    for (engine::Transform* child : container->children())
        if (child->gameObject().activeSelf()) f(*child);
}

int CountLive(const engine::Transform* container) {
    int n = 0;
    ForEachLive(container, [&](engine::Transform&) { ++n; });
    return n;
}

// Back to the pool and out of the container, from the last to the first.
void ClearContainer(engine::Transform* container) {
    if (!container) return;
    // Detaching the child is what shortens the list and ends this loop, so it must stay ahead of
    // the return to the pool.
    while (!container->children().empty()) {
        engine::Transform* last = container->children().back();
        last->SetParent(nullptr, true);
        engine::ObjectPool::Return(&last->gameObject());
    }
}

void PurgeTaken(engine::Transform* container) {
    if (!container) return;
    // Counting down keeps the remaining indices valid while children leave the list. Inactive
    // parts are only detached here, not returned to the pool.
    for (size_t i = container->children().size(); i-- > 0;) {
        engine::Transform* child = container->children()[i];
        if (!child->gameObject().activeSelf()) child->SetParent(nullptr, true);
    }
}

}  // namespace

void LianaElement::OnCreate() {
    BaseDotElement::OnCreate();
    trContainBody = MakeContainer(transform(), "trContainBody");
    trContainLeaf = MakeContainer(transform(), "trContainLeaf");
    // Five is the largest set of candidates Grow puts in, so the list needs no further allocation.
    listDirectionCanGrowup.reserve(5);
}

void LianaElement::OnEnable() {
    BaseDotElement::OnEnable();  // stops the routines of its last use
    // Parts left over from a last use that ended without removing them.
    ClearContainer(trContainBody);
    ClearContainer(trContainLeaf);
    crtGrowUp = {};
    isRooted_ = false;
    cntLengthBody = 0;
    cntWaterAttract = 0;
    isCollideSoil = false;
    lastTimeGrowup = engine::Time::time();
    // With minLengthSpawnLeaf 3 the countdown starts between 3 and 10, so the first leaf comes
    // with the third to tenth tile.
    cntLengthSpawnLeaf = minLengthSpawnLeaf + engine::Random::Range(0, 8);
    listDirectionCanGrowup.clear();
    // The id of this basic routine is not kept: leaving the soil stops only the extra one in
    // crtGrowUp.
    StartRoutine(ieGrowUp());
}

void LianaElement::OnDisable() {
    BaseDotElement::OnDisable();
    isCollideSoil = false;
    crtGrowUp = {};
}

engine::Routine LianaElement::ieGrowUp() {
    while (true) {
        // The wait comes first, so the first tile appears a second after enabling. The loop has no
        // end of its own; at full length Grow simply returns.
        co_await engine::WaitForSeconds(1);
        Grow();
    }
}

void LianaElement::OnCollisionEnter(const engine::Collision& collision) {
    if (!gameObject().activeInHierarchy() || !collision.gameObject) return;
    engine::GameObject& other = *collision.gameObject;
    TakeHold(other);
    if (other.CompareTag(Tags::ElementTag_Water)) {
        engine::ObjectPool::Return(&other);
        ++cntWaterAttract;
        const double now = engine::Time::time();
        // The count must exceed the threshold: with deltaWaterGrowup 2 the third grain triggers a
        // step, if more than minTimeGrowup seconds have passed since the last watered one. When it
        // is too early the count is kept, and a later grain triggers the step. Timed steps do not
        // touch lastTimeGrowup.
        if (cntWaterAttract > deltaWaterGrowup && now - lastTimeGrowup > minTimeGrowup) {
            cntWaterAttract = 0;
            lastTimeGrowup = now;
            Grow();
        }
    }
    if (other.CompareTag(Tags::ElementTag_Soil)) TouchSoil();
}

void LianaElement::OnCollisionStay(const engine::Collision& collision) {
    // Picks the soil up again when one soil collider has left, ending the extra growth, while
    // another still touches.
    if (collision.gameObject && collision.gameObject->CompareTag(Tags::ElementTag_Soil)) TouchSoil();
}

void LianaElement::OnCollisionExit(const engine::Collision& collision) {
    if (!isCollideSoil || !collision.gameObject || !collision.gameObject->CompareTag(Tags::ElementTag_Soil))
        return;
    isCollideSoil = false;
    // The extra routine is dropped, not paused: on the next soil contact a new one starts with a
    // full second of waiting.
    if (crtGrowUp) StopRoutine(crtGrowUp);
    crtGrowUp = {};
}

void LianaElement::TakeHold(const engine::GameObject& other) {
    // Landed, the root holds where it is: tiles growing into loose grains push the grains aside,
    // not the liana, and a liana that climbs a wall stays on it.
    if (isRooted_ || !rb || other.CompareTag(Tags::ElementTag_Water)) return;
    isRooted_ = true;
    // Leftover velocity has to go before the switch, since contacts no longer slow a kinematic
    // body.
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
    rb->SetBodyType(engine::BodyType::Kinematic);
}

void LianaElement::TouchSoil() {
    // The stay callback comes here again and again; this flag keeps it to one extra routine at a
    // time.
    if (isCollideSoil || !gameObject().activeInHierarchy()) return;
    isCollideSoil = true;
    crtGrowUp = StartRoutine(ieGrowUp());  // a second growth: two tiles a second on soil
}

engine::GameObject* LianaElement::SpawnPart(PrefabName name, engine::Transform& container,
                                            engine::Vec3 local) {
    GameMgr* game = GameMgr::instance;
    const engine::Prefab* prefab = game && game->prefabsMgr ? game->prefabsMgr->GetPrefab(name) : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* part = engine::ObjectPool::Spawn(*prefab, container.TransformPoint(local));
    if (!part) return nullptr;
    part->transform().SetParent(&container, true);
    // Written again after the world-keeping SetParent so that the position is exactly the grid
    // cell: Grow derives the next cell from it and compares it with earlier ones. Rotation and
    // scale are reset because a pooled part can still have those of its last use.
    part->transform().SetLocalPosition(local);
    part->transform().SetLocalRotation({});
    part->transform().SetLocalScale({1, 1, 1});
    // A collider joins the body above it when it is enabled: the part came out of the pool at the
    // world root, so its collider is enabled again here, on the liana's body.
    if (auto* collider = part->GetComponent<engine::Collider>()) {
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
    if (BaseTilePlant* tile = part->GetComponent<BaseTilePlant>())
        tile->parenLiana = engine::ComponentRef<LianaElement>(this);
    return part;
}

void LianaElement::Grow() {
    // cntLengthBody counts growth steps, not live tiles, and is not lowered when tiles die. A
    // liana with maxLengthBody 40 therefore takes 40 steps per life, and lost tiles use up part of
    // them.
    if (cntLengthBody >= maxLengthBody || !trContainBody || !gameObject().activeInHierarchy()) return;
    // Purging must come before the tiles are read, or the last child could be a dead tile and
    // growth would go on from there.
    PurgeTaken(trContainBody);
    PurgeTaken(trContainLeaf);
    using A = AroundType;
    listDirectionCanGrowup.assign({A::Left, A::TopLeft, A::Top, A::TopRight, A::Right});
    const auto& tiles = trContainBody->children();
    // With no tile left the step starts from the container's origin, which is the root.
    const engine::Vec3 p = tiles.empty() ? engine::Vec3{} : tiles.back()->localPosition();
    const float s = sizeTileBody;
    // Gives the cell next to p in container units: from (2, 5) with sizeTileBody 1, an offset of
    // (1, 1) leads to (3, 6).
    auto cell = [&](A d) {
        const GameConfig::GridOffset o = GameConfig::IndexAround(d);
        return p + engine::Vec3{static_cast<float>(o.x), static_cast<float>(o.y), 0} * s;
    };
    // Runs backwards so that erasing an entry does not shift the ones still to be tested.
    for (size_t i = listDirectionCanGrowup.size(); i-- > 0;) {
        const engine::Vec3 q = cell(listDirectionCanGrowup[i]);
        const bool isTaken = engine::Physics2D::OverlapPoint(trContainBody->TransformPoint(q).xy(),
                                                             LayermaskMgr::maskSolid()) != nullptr;
        // The cell of the last tile but one is ruled out, so that a step left is not followed by a
        // step right onto the same place. The tolerance of a thousandth of a step absorbs float
        // rounding.
        const bool isBack =
            tiles.size() > 1 && (q - tiles[tiles.size() - 2]->localPosition()).Length() < s * 1e-3f;
        if (isTaken || isBack)
            listDirectionCanGrowup.erase(listDirectionCanGrowup.begin() + static_cast<long>(i));
    }
    // Only when all five sideways and upward cells are ruled out does the liana turn down; these
    // two cells are taken without the tests above. The list is thus never empty below.
    if (listDirectionCanGrowup.empty()) listDirectionCanGrowup.assign({A::DownLeft, A::DownRight});
    const int r = engine::Random::Range(0, 100);
    size_t pick = 0;
    // The index refers to the candidates left, still in the order from Left over Top to Right, and
    // r runs from 0 to 99.
    switch (listDirectionCanGrowup.size()) {
        case 1:
            pick = 0;
            break;
        case 2:
            pick = r < 50 ? 0 : 1;
            break;
        case 3:
            // The middle candidate gets 30 percent, the first 30 and the last 40.
            pick = r < 30 ? 1 : (r < 60 ? 0 : 2);
            break;
        case 4:
            // Four candidates share the chance equally: r = 60 falls through to index 0, r = 80
            // gives index 3.
            pick = r < 25 ? 1 : (r < 50 ? 2 : (r >= 75 ? 3 : 0));
            break;
        default:
            // With all five free, Top gets 30 percent, TopLeft and TopRight 25 each, Left and
            // Right 10 each: r = 57 picks TopRight.
            pick = r < 30 ? 2 : (r < 55 ? 1 : (r < 80 ? 3 : (r < 90 ? 0 : 4)));
            break;
    }
    const engine::Vec3 at = cell(listDirectionCanGrowup[pick]);
    // Counted before the spawn and whatever its result, so a missing prefab still uses up the
    // step.
    ++cntLengthBody;
    SpawnPart(bodyPrefab(), *trContainBody, at);

    if (--cntLengthSpawnLeaf <= 0 && trContainLeaf) {
        // The countdown restarts even if the leaf cannot be spawned; the next try then waits a
        // whole interval.
        cntLengthSpawnLeaf = minLengthSpawnLeaf + engine::Random::Range(0, 8);
        if (engine::GameObject* leaf = SpawnPart(leafPrefab(), *trContainLeaf, at)) {
            // Half of the leaves are mirrored on x for variety.
            const engine::Vec3 scale =
                engine::Random::Range(0, 2) == 0 ? engine::Vec3{15, 15, 15} : engine::Vec3{-15, 15, 15};
            leaf->transform().SetLocalScale(scale);
            if (!leaf->transform().children().empty())
                leaf->transform().GetChild(0)->SetLocalEulerAngles(
                    {0, 0, static_cast<float>(engine::Random::Range(-65, 0))});
            if (BaseTilePlant* tile = leaf->GetComponent<BaseTilePlant>())
                if (LianaLeaf* growth = tile->leafGrowth()) {
                    // These scales must be set after SpawnPart, because enabling a leaf resets
                    // only its step counters. The target keeps the direction, and so the
                    // mirroring, of the start scale: a vector of length 70 to 79 means about 40 to
                    // 46 per axis, up from 15.
                    growth->startLocalscale = scale;
                    growth->targetLocalscale =
                        scale.Normalized() * static_cast<float>(engine::Random::Range(70, 80));
                }
        }
    }
    // Each live leaf swells by one step, including one spawned just now. At full length Grow
    // returns early, so leaves get no more steps from here.
    ForEachLive(trContainLeaf, [](engine::Transform& t) {
        if (BaseTilePlant* leaf = TileOf(t)) leaf->Growup();
    });
}

BaseTilePlant* LianaElement::TileOf(engine::Transform& t) {
    return t.gameObject().GetComponent<BaseTilePlant>();
}

void LianaElement::SetTileFiring(engine::Collider& tile) {
    if (tile.gameObject().CompareTag(Tags::ElementTag_Wood)) SetTileFiring(tile.transform());
}

void LianaElement::SetTileFiring(engine::Transform& tile) {
    if (!tile.gameObject().CompareTag(Tags::ElementTag_Wood)) return;
    if (BaseTilePlant* t = TileOf(tile)) t->SetFiring();
}

void LianaElement::SetTilePoison(engine::Collider& tile) {
    if (!tile.gameObject().CompareTag(Tags::ElementTag_Wood)) return;
    if (BaseTilePlant* t = TileOf(tile.transform())) t->SetPoison();
}

void LianaElement::RemoveAllParts() {
    ClearContainer(trContainBody);
    ClearContainer(trContainLeaf);
}

void LianaElement::DespawnThis() {
    // Parts go first, so that none stay attached to a root that is no longer in use.
    RemoveAllParts();
    BaseDotElement::DespawnThis();
}

void LianaElement::CheckClearRoot() {
    // The activity test keeps a liana that has already gone from running the death hook, and so a
    // respawn, a second time.
    if (TileCount() > 1 || !gameObject().activeInHierarchy()) return;
    RemoveAllParts();
    // The hook runs while the root is still in place, since an override may read its position.
    // DespawnThis does not call it, so erasing a liana starts no respawn.
    OnDiedOfTiles();
    BaseDotElement::DespawnThis();
}

void LianaElement::CheckClearFromPos(engine::Vec2 pos, float radius) {
    // With fewer than three live tiles the whole liana goes, wherever pos lies.
    if (TileCount() < 3) {
        DespawnThis();
        return;
    }
    for (engine::Transform* container : {trContainBody, trContainLeaf}) {
        if (!container) continue;
        for (size_t i = container->children().size(); i-- > 0;) {
            engine::Transform* part = container->children()[i];
            // The limit is exclusive: with radius 1 a part at distance 0.9 goes and one at exactly
            // 1 stays. Growth later continues from the newest tile left.
            if ((part->position().xy() - pos).Length() >= radius) continue;
            part->SetParent(nullptr, true);
            engine::ObjectPool::Return(&part->gameObject());
        }
    }
}

int LianaElement::TileCount() const {
    return CountLive(trContainBody);
}

int LianaElement::LeafCount() const {
    return CountLive(trContainLeaf);
}

// Only live tiles count, so indices shift when an earlier tile dies; an index out of range gives
// null.
BaseTilePlant* LianaElement::Tile(int i) const {
    BaseTilePlant* found = nullptr;
    int k = 0;
    ForEachLive(trContainBody, [&](engine::Transform& t) {
        if (k++ == i) found = TileOf(t);
    });
    return found;
}

void LianaElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["cntLengthBody"] = cntLengthBody;
    out["tiles"] = TileCount();
    out["leaves"] = LeafCount();
    out["cntWaterAttract"] = cntWaterAttract;
    out["isCollideSoil"] = isCollideSoil;
    int burning = 0, poisoned = 0;
    ForEachLive(trContainBody, [&](engine::Transform& t) {
        if (BaseTilePlant* tile = TileOf(t)) {
            burning += tile->isFiring ? 1 : 0;
            poisoned += tile->isPoison ? 1 : 0;
        }
    });
    out["tilesFiring"] = burning;
    out["tilesPoisoned"] = poisoned;
}

REGISTER_COMPONENT(LianaElement) {
    RegisterElementClass<LianaElement>("LianaElement")
        .Field("maxLengthBody", &LianaElement::maxLengthBody)
        .Field("deltaWaterGrowup", &LianaElement::deltaWaterGrowup)
        .Field("minLengthSpawnLeaf", &LianaElement::minLengthSpawnLeaf)
        .Field("minTimeGrowup", &LianaElement::minTimeGrowup)
        .Field("sizeTileBody", &LianaElement::sizeTileBody);
}
