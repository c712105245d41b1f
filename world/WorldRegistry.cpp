/*
 * Keeps the books of the placed items. Join hands an item a record, lists it and raises its
 * counter; Leave undoes all three and keeps the record for reuse. Changes to the object lists go
 * through Enlist and Delist, and the nearest queries scan those lists in order. The counters can
 * also be reset apart from the records, so the order of clearing matters.
 */
#include "world/WorldRegistry.h"

#include <cmath>

#include "core/GameConfig.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "world/BaseDotElementData.h"

using engine::GameObject;
using engine::ObjectRef;

namespace {

std::size_t Index(WorldList list) {
    return static_cast<std::size_t>(list);
}

// Entries whose object is gone are passed over, so the result is null when no live candidate is
// left. The starting distance is also a limit: an object that far away or farther is not found.
GameObject* Nearest(std::span<const ObjectRef> list, const engine::Transform& target, bool skipTarget) {
    const engine::Vec2 at = target.position().xy();
    float best = 2147483648.0f;
    GameObject* found = nullptr;
    for (const ObjectRef& ref : list) {
        GameObject* obj = ref.Get();
        if (!obj || (skipTarget && obj == &target.gameObject())) continue;
        const float d = engine::Vec2::Distance(obj->transform().position().xy(), at);
        if (d < best) {  // strictly: ties keep the earlier entry
            best = d;
            found = obj;
        }
    }
    return found;
}

}  // namespace

WorldRegistry::WorldRegistry(engine::Transform* worldRoot) : worldRoot_(worldRoot) {
    freeRecords_.reserve(1024);
    lists_[Index(WorldList::Humans)].reserve(32);
    lists_[Index(WorldList::Weapons)].reserve(64);
}

WorldRegistry::~WorldRegistry() {
    if (IWorldRegistry::instance == this) IWorldRegistry::instance = nullptr;
}

void WorldRegistry::Publish() {
    IWorldRegistry::instance = this;
}

BaseDotElementData* WorldRegistry::Join(DotElementType type, GameObject& item) {
    BaseDotElementData* record = nullptr;
    if (freeRecords_.empty()) {
        // A deque does not move its elements when it grows at the end, so record pointers already
        // handed out stay valid.
        record = &records_.emplace_back();
    } else {
        record = freeRecords_.back();
        freeRecords_.pop_back();
        *record = BaseDotElementData{};
    }
    record->elementType = type;
    record->position = item.transform().position();
    record->rotation = item.transform().eulerAngles();
    record->item = &item;
    listObject_.Add(record);
    ChangeCount(type, +1);
    return record;
}

void WorldRegistry::Leave(BaseDotElementData* record) {
    // Makes a second Leave harmless. Without it the counter would drop twice and the record would
    // enter the free list twice, to be shared later by two items.
    if (!listObject_.Contains(record)) return;
    listObject_.Remove(record);
    ChangeCount(record->elementType, -1);
    freeRecords_.push_back(record);
}

void WorldRegistry::RefreshPoses() {
    listObject_.ForEach([](BaseDotElementData& r) {
        const GameObject* item = r.item.Get();
        if (!item) return;
        r.position = item->transform().position();
        if (r.elementType == DotElementType::InfernoFire) return;
        // An item that has not turned keeps its written angles: converting them back and forth
        // would change their last digits, and a world saved again right after loading would differ.
        const engine::Quat now = item->transform().rotation();
        const engine::Quat was = engine::Quat::Euler(r.rotation);
        const float dot = now.x * was.x + now.y * was.y + now.z * was.z + now.w * was.w;
        // The absolute value matters because a quaternion and its negative are the same rotation.
        // The dot product is the cosine of half the angle between the two: a turn of 1 degree
        // gives about 0.99996, below the limit, so the angles are rewritten.
        if (std::fabs(dot) < 1 - 1e-7f) r.rotation = item->transform().eulerAngles();
    });
}

// Not clamped, so each +1 from Join needs its -1 from Leave. Fire moves the flame counter in
// addition to whatever counter its type has.
void WorldRegistry::ChangeCount(DotElementType type, int32_t delta) {
    if (type == DotElementType::Fire) cntFlameElement_ += delta;
    const GameConfig::Counter c = GameConfig::CounterOf(type);
    switch (c.kind) {
        case GameConfig::CounterKind::DotElement:
            cntDotElement_ += delta;
            break;
        case GameConfig::CounterKind::Spark:
            cntSparkElement_ += delta;
            break;
        case GameConfig::CounterKind::Dict:
            dictCountElement_[c.key] += delta;
            break;
        case GameConfig::CounterKind::None:
            break;
    }
}

void WorldRegistry::ChangeOwnCount(DotElementType type, int32_t delta) {
    if (!ElementCountTable::contains(type)) return;
    int32_t& n = dictCountElement_[type];
    // Stops at zero: a count of 2 changed by -5 becomes 0, not -3.
    n = n + delta < 0 ? 0 : n + delta;
}

void WorldRegistry::Enlist(WorldList list, ObjectRef obj) {
    std::vector<ObjectRef>& v = lists_[Index(list)];
    // An object already listed is not added again, so one Delist is enough to remove it.
    for (const ObjectRef& r : v)
        if (r == obj) return;
    v.push_back(obj);
}

void WorldRegistry::Delist(WorldList list, ObjectRef obj) {
    std::vector<ObjectRef>& v = lists_[Index(list)];
    for (auto it = v.begin(); it != v.end(); ++it)
        if (*it == obj) {
            v.erase(it);  // keeps the order: ties in the nearest queries go to the earlier entry
            return;
        }
}

std::span<const ObjectRef> WorldRegistry::List(WorldList list) const {
    return lists_[Index(list)];
}

GameObject* WorldRegistry::FindNearstWeapon(const engine::Transform& trtarget) const {
    return Nearest(List(WorldList::Weapons), trtarget, false);
}

GameObject* WorldRegistry::FindNearstHuman(const engine::Transform& trtarget) const {
    // The target may itself be in the list of humans, at distance 0, and would otherwise always be
    // its own nearest.
    return Nearest(List(WorldList::Humans), trtarget, true);
}

void WorldRegistry::AdoptIntoWorld(GameObject& item) {
    if (worldRoot_ && item.transform().parent() != worldRoot_) item.transform().SetParent(worldRoot_, true);
}

// Meant to follow the items' leaving: a Leave after the reset still subtracts, taking
// cntDotElement_ from 0 to -1.
void WorldRegistry::ResetCountersAndLists() {
    cntDotElement_ = cntHumanElement_ = cntSparkElement_ = cntFlameElement_ = 0;
    dictCountElement_.ResetAll();
    for (std::vector<ObjectRef>& v : lists_) v.clear();
}
