#pragma once
// A virus (tagged "virus", which poisons humanoids and animals on their side): a small creature
// that wanders in short random darts. Freezing stops it; fire and acid kill it.
#include "core/IFire.h"
#include "core/IFreezing.h"
#include "elements/BaseDotElement.h"

namespace engine {
class SpriteRenderer;
}

class VirusElement : public BaseDotElement, public IFire, public IFreezing {
public:
    static constexpr float SPEED = 0.8f;
    static constexpr float TIME_THAW = 3.0f;             // a freeze that thaws by itself
    static constexpr float TIME_STANDING_STILL = 10.0f;  // any freeze: moving again after this

    engine::Rigidbody* m_rigibody = nullptr;
    bool canMoving = true;
    bool isFreezing = false;

    VirusElement();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Describe(nlohmann::json& out) const override;

    void Fire(float time) override;
    void StopFire() override {}
    void Freeze(bool unfrozen) override;
    void UnFreeze() override;

private:
    engine::Routine ieWander();
    engine::Routine ieThaw();
    // Wandering starts afresh: a stand-still from an earlier freeze does not cut a later one short.
    void Wander();
    void ShowFrozen(bool frozen);
    engine::SpriteRenderer* sr_ = nullptr;
    engine::RoutineId wander_{}, thaw_{};
};
