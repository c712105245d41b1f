/*
 * Swells a leaf from its start scale to its target scale over a random number of steps. Both leaf
 * components hold a LianaLeaf, reset it on enabling and hand it their transform on each growth
 * step; the scales themselves are set by the liana that spawns the leaf.
 */
#include "plants/LianaLeaf.h"

#include "engine/Random.h"
#include "engine/Transform.h"

void LianaLeaf::Reset() {
    targetStepGrowup = minStepGrowup + engine::Random::Range(0, 6);
    cntGrowup = 0;
}

void LianaLeaf::Growup(engine::Transform& t) {
    if (cntGrowup >= static_cast<float>(targetStepGrowup)) return;
    cntGrowup += 1;
    // With targetStepGrowup 5 the calls give f = 0.2, 0.4 and so on to 1; further calls return
    // above.
    const float f =
        engine::mathf::Clamp01(cntGrowup / static_cast<float>(targetStepGrowup > 0 ? targetStepGrowup : 1));
    t.SetLocalScale(startLocalscale + (targetLocalscale - startLocalscale) * f);
}

void LeafLiana::OnEnable() {
    TilePlantElement::OnEnable();
    leaf.Reset();
}

void LeafLiana::Growup() {
    leaf.Growup(transform());
}

void LeafLianaAutoRespawn::OnEnable() {
    TilePlantLianaAutoRespawn::OnEnable();
    leaf.Reset();
}

void LeafLianaAutoRespawn::Growup() {
    leaf.Growup(transform());
}

REGISTER_COMPONENT(LeafLiana) {
    RegisterTileClass<LeafLiana>("LeafLiana")
        .Setter("minStepGrowup",
                [](LeafLiana& e, const engine::FieldValue& v) { v.Read(e.leaf.minStepGrowup); });
}

REGISTER_COMPONENT(LeafLianaAutoRespawn) {
    RegisterTileClass<LeafLianaAutoRespawn>("LeafLianaAutoRespawn")
        .Setter("minStepGrowup",
                [](LeafLianaAutoRespawn& e, const engine::FieldValue& v) { v.Read(e.leaf.minStepGrowup); });
}
