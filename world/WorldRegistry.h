#pragma once
// The world registry: the population counters, the saveable records (listObject) and the lists
// of live humanoids, free weapons, bugs, goldfish and pet food, with the nearest-item queries.
// Placed items join and leave it through IWorldRegistry; the world manager owns it and clears it.
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/IWorldRegistry.h"
#include "world/ElementCountTable.h"
#include "world/ElementRecordList.h"

class WorldRegistry final : public IWorldRegistry {
public:
    static constexpr std::size_t LIST_COUNT = 5;

    explicit WorldRegistry(engine::Transform* worldRoot = nullptr);
    ~WorldRegistry() override;
    WorldRegistry(const WorldRegistry&) = delete;
    WorldRegistry& operator=(const WorldRegistry&) = delete;

    // Publishes this registry as IWorldRegistry::instance (and withdraws it on destruction).
    void Publish();
    void SetWorldRoot(engine::Transform* root) { worldRoot_ = root; }

    BaseDotElementData* Join(DotElementType type, engine::GameObject& item) override;
    void Leave(BaseDotElementData* record) override;

    int32_t cnt_dot_element() const override { return cntDotElement_; }
    int32_t cnt_human_element() const override { return cntHumanElement_; }
    int32_t cnt_spark_element() const override { return cntSparkElement_; }
    int32_t cnt_flame_element() const override { return cntFlameElement_; }
    int32_t CountOf(DotElementType type) const override { return dictCountElement_.Get(type); }
    void ChangeOwnCount(DotElementType type, int32_t delta) override;

    void Enlist(WorldList list, engine::ObjectRef obj) override;
    void Delist(WorldList list, engine::ObjectRef obj) override;
    std::span<const engine::ObjectRef> List(WorldList list) const override;
    engine::GameObject* FindNearstWeapon(const engine::Transform& trtarget) const override;
    engine::GameObject* FindNearstHuman(const engine::Transform& trtarget) const override;
    void AdoptIntoWorld(engine::GameObject& item) override;
    bool isPlayingGame() const override { return playingFlag_ && *playingFlag_; }
    // The owner's flag of being in gameplay, read by isPlayingGame().
    void SetPlayingFlag(const bool* flag) { playingFlag_ = flag; }

    // Moves the counter that items of `type` keep (none for a type without one) by `delta`; flames
    // also move the flame counter.
    void ChangeCount(DotElementType type, int32_t delta);
    // Moves the humanoid counter; humanoids keep it themselves.
    void ChangeHumanCount(int32_t delta) override { cntHumanElement_ += delta; }

    const ElementRecordList& listObject() const { return listObject_; }
    // Every record takes its item's present position and rotation, so a saved world comes back as
    // it is now, not as it was placed. An inferno fire keeps the tilt it registered with (its
    // object only keeps the turn in the plane, so its flames rise).
    void RefreshPoses();
    const ElementCountTable& dictCountElement() const { return dictCountElement_; }

    // Counters to zero and the object lists emptied; records stay with their items, which leave
    // on their own.
    void ResetCountersAndLists();

private:
    engine::Transform* worldRoot_ = nullptr;
    const bool* playingFlag_ = nullptr;
    ElementCountTable dictCountElement_;
    int32_t cntDotElement_ = 0, cntHumanElement_ = 0, cntSparkElement_ = 0, cntFlameElement_ = 0;
    ElementRecordList listObject_;
    std::deque<BaseDotElementData> records_;  // stable addresses; reused through freeRecords_
    std::vector<BaseDotElementData*> freeRecords_;
    std::array<std::vector<engine::ObjectRef>, LIST_COUNT> lists_;
};
