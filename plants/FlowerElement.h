#pragma once
// A flower: its stem swells toward full size with the first waterToGrowup water grains, then its
// bloom with the next waterToBloom. Fire sets it burning: each fire point puts out flames (and now and
// then ash) every 0.06 s for timeFire +- 1 s, and then it goes.
#include <vector>

#include "elements/BaseDotElement.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}

class FlowerElement : public BaseDotElement {
public:
    FlowerElement() { SetWantsContacts(true); }
    void Describe(nlohmann::json& out) const override;

    int waterToGrowup = 3;  // template: water grains for the stem
    int cntWaterAttracted = 0;
    float timeFire = 3;    // template
    int waterToBloom = 3;  // template: water grains for the bloom
    int cntWaterAttractBloom = 0;
    engine::Vec3 defaultScale{0.5f, 0.5f, 1};  // template
    bool isFiring = false;
    engine::RoutineId corouDelayDestroy{};
    float cntDelayfiring = 0;
    engine::Transform* trContainFirePoint = nullptr;
    engine::Transform* trSpriteFlower = nullptr;  // the bloom

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Starts burning, replacing a burning already running.
    void StartBurning();
    bool isBurning() const { return static_cast<bool>(corouDelayDestroy); }

protected:
    virtual void OnBurnStarted(float /*seconds*/) {}
    // The burning has ended the flower's life.
    virtual void OnBurntOut() {}

private:
    engine::Routine ieBurn();
    std::vector<engine::SpriteRenderer*> sprites_;
    float burnTime_ = 1;
};
