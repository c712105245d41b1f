#pragma once
// A grass tuft (the flower templates use it too): a seedling at defaultScale that swells toward full
// size with every water grain it drinks and slowly by time; fire or lightning set it burning with a
// flame of its own for timeFire +- 1 s, browning, then it goes. Ice puts it out; burning or poisoned
// it stops where it touches solid ground.
#include <vector>

#include "engine/Math.h"
#include "plants/BasePlantElement.h"
#include "plants/PlantFlames.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

class GrassElement : public BasePlantElement {
public:
    void Describe(nlohmann::json& out) const override;

    int waterToGrowup = 4;  // template: water grains to full size
    int cntWaterAttracted = 0;
    engine::Vec3 defaultScale{0.4f, 0.4f, 1};  // template: the seedling's scale
    engine::Rigidbody* rb_grass = nullptr;
    engine::Collider* col_grass = nullptr;
    engine::RoutineId corouDelayDestroy{};
    float cntDelayfiring = 0;
    engine::Transform* trContainFirePoint = nullptr;
    PlantFlames flames;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnParticleHit(engine::GameObject& other) override;

    void Fire(float time) override;
    void StopFire() override;
    void Freeze(bool unfrozen) override;
    void Toxic() override;
    void Erode() override;
    void DespawnGameObect() override;

    // A step from the present scale toward full size by the fraction f.
    void ScaleTo(float f);
    bool isFullSize() const;

protected:
    // The respawning grass keeps its body as it is while burning and grows back after.
    virtual bool isRespawning() const { return false; }
    // The burning has begun and lasts `seconds`.
    virtual void OnBurnStarted(float /*seconds*/) {}
    void Stop();

private:
    engine::Routine ieGrowUp();
    engine::Routine ieBurn();
    void StartGrowing();
    float burnTime_ = 1;
};
