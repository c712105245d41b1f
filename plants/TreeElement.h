#pragma once
// A tree (each tree kind is a template of it): three growth stages under its child "contain", each
// left after timeGrow seconds or waterToGrowup water grains; fire or lightning set it burning with
// three flames for timeFire +- 1 s, browning, then it goes and its flames burn on. Ice puts it out.
#include <vector>

#include "engine/Math.h"
#include "plants/BasePlantElement.h"
#include "plants/PlantFlames.h"

namespace engine {
class SpriteRenderer;
}

class TreeElement : public BasePlantElement {
public:
    void Describe(nlohmann::json& out) const override;

    std::vector<int> waterToGrowup{3, 5};      // template: water grains to leave stage i
    std::vector<float> timeGrow{8.0f, 12.0f};  // template: seconds to leave stage i
    int currentState = 0;
    engine::Rigidbody* rb_tree = nullptr;
    engine::GameObject* currentTreeState = nullptr;
    engine::Transform* trContain = nullptr;
    int cntWaterAttract = 0;
    bool isPointFiring[1] = {false};
    engine::RoutineId corouDelayDestroy{};
    float cntDelayfiring = 0;
    PlantFlames flames;
    int maxState = 3;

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
    void DespawnGameObect() override;

    void NextState();

protected:
    virtual void OnBurnStarted(float /*seconds*/) {}
    virtual void OnStopped() {}
    void Stop();
    void StartGrowing();
    void StopGrowing();
    engine::RoutineId burning_{};

private:
    engine::Routine ieGrowUp();
    engine::Routine ieBurn();
    void ShowStage(int stage);
    float burnTime_ = 1;
};
