#pragma once
// A liana's leaf swells from its bud scale toward its grown scale, one step each time the liana
// grows, in minStepGrowup to minStepGrowup + 5 steps. LeafLiana and LeafLianaAutoRespawn are leaves
// of the two kinds of tile.
#include "engine/ComponentRegistry.h"
#include "engine/Math.h"
#include "plants/TilePlantElement.h"
#include "plants/TilePlantLianaAutoRespawn.h"

class LianaLeaf {
public:
    int minStepGrowup = 3;  // template
    int targetStepGrowup = 3;
    float cntGrowup = 0;
    engine::Vec3 targetLocalscale{1, 1, 1};
    engine::Vec3 startLocalscale{1, 1, 1};

    void Reset();
    void Growup(engine::Transform& leaf);
};

class LeafLiana : public TilePlantElement {
public:
    LianaLeaf leaf;
    void OnEnable() override;
    void Growup() override;
    LianaLeaf* leafGrowth() override { return &leaf; }
};

class LeafLianaAutoRespawn : public TilePlantLianaAutoRespawn {
public:
    LianaLeaf leaf;
    void OnEnable() override;
    void Growup() override;
    LianaLeaf* leafGrowth() override { return &leaf; }
};

// Registers a tile class with the tile's template fields.
template <class E>
engine::ComponentRegistry::Builder<E> RegisterTileClass(const char* name) {
    auto b = engine::ComponentRegistry::Get().Add<E>(name);
    b.Setter("lifeTime", [](E& e, const engine::FieldValue& v) { v.Read(e.lifeTime); })
        .Setter("colorPoison", [](E& e, const engine::FieldValue& v) { v.Read(e.colorPoison); })
        .Setter("colorDefault", [](E& e, const engine::FieldValue& v) { v.Read(e.colorDefault); });
    return b;
}
