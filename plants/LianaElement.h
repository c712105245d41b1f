#pragma once
// A liana: from its root it grows one tile a second (two on soil, and a step more for enough water)
// into a free neighbouring cell, mostly upward, up to maxLengthBody tiles, putting out a leaf every
// few tiles. Its tiles burn and rot one by one; when all but one are gone the whole liana goes.
#include <vector>

#include "core/ILiana.h"
#include "core/PrefabsMgr.h"
#include "core/SharedEnums.h"
#include "elements/BaseDotElement.h"

class BaseTilePlant;

class LianaElement : public BaseDotElement, public ILiana {
public:
    LianaElement() {
        SetWantsContacts(true);
        SetWantsContactStay(true);
    }
    void Describe(nlohmann::json& out) const override;

    int cntWaterAttract = 0;
    int maxLengthBody = 40;  // template
    int cntLengthBody = 0;
    int deltaWaterGrowup = 2;    // template: water grains, plus one, for a watered step
    int minLengthSpawnLeaf = 3;  // template
    float minTimeGrowup = 0.5f;  // template: least seconds between two watered steps
    int cntLengthSpawnLeaf = 0;
    engine::Transform* trContainBody = nullptr;
    engine::Transform* trContainLeaf = nullptr;
    float sizeTileBody = 1;  // template: grid step between tiles in the containers' units
    double lastTimeGrowup = 0;
    std::vector<AroundType> listDirectionCanGrowup;
    bool isCollideSoil = false;
    engine::RoutineId crtGrowUp{};

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    // One growth step (nothing once maxLengthBody tiles have grown).
    void Grow();
    void SetTileFiring(engine::Collider& tile) override;
    void SetTileFiring(engine::Transform& tile) override;
    void SetTilePoison(engine::Collider& tile) override;
    void CheckClearFromPos(engine::Vec2 pos, float radius) override;
    // A tile died: with at most one tile left the whole liana goes.
    void CheckClearRoot();
    void DespawnThis() override;
    void DespawnGameObect() override { DespawnThis(); }

    // The live tiles and leaves, in growth order.
    int TileCount() const;
    int LeafCount() const;
    BaseTilePlant* Tile(int i) const;

protected:
    virtual PrefabName bodyPrefab() const { return PrefabName::BodyLiana; }
    virtual PrefabName leafPrefab() const { return PrefabName::LeafLiana; }
    // The liana died through its tiles.
    virtual void OnDiedOfTiles() {}

private:
    engine::Routine ieGrowUp();
    void TouchSoil();
    void TakeHold(const engine::GameObject& other);
    void RemoveAllParts();
    engine::GameObject* SpawnPart(PrefabName name, engine::Transform& container, engine::Vec3 local);
    static BaseTilePlant* TileOf(engine::Transform& t);
    bool isRooted_ = false;
};
