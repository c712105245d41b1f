#pragma once
// A seed: resting on soil for growUpTime seconds, or lying on stone or the world's edge once it has
// drunk totalWaterNeedGrow water grains, it turns into its plant. Fire leaves ash of it; acid and
// toxic liquid destroy it. It counts against its plant's cap from the start, so growing checks none.
#include <optional>

#include "elements/BaseDotElement.h"

class BaseSeedElement : public BaseDotElement {
public:
    BaseSeedElement() {
        SetWantsContacts(true);
        SetWantsContactStay(true);
    }
    void Describe(nlohmann::json& out) const override;

    int totalWaterNeedGrow = 3;  // template: water grains to grow on stone
    int cntWater = 0;
    bool isTriggerPlatform = false;  // has touched stone or the world's edge
    bool isCollideSoil = false;
    float growUpTime = 3;  // template: seconds on soil to grow
    engine::RoutineId crtGrowUp{};

    // The plant a seed of `type` grows into; empty for a type that is not a seed.
    static std::optional<DotElementType> PlantOf(DotElementType type);

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void Grow();

private:
    void Reset();
    void TouchSoil();
    void StopSoilTimer();
    engine::Routine ieGrowOnSoil();
    float soilElapsed_ = 0;
};
