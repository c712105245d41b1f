#pragma once
// A thorn wheel: it bounces off whatever it meets keeping its speed (up to 10) so it never comes to
// rest, hurts what can be hurt, sets off explosives and knocks loose items away. Ice freezes it.
#include <nlohmann/json_fwd.hpp>

#include "core/IFreezing.h"
#include "elements/BaseDotElement.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}

class ThornWheel : public BaseDotElement, public IFreezing {
public:
    static constexpr float MAX_SPEED = 10;
    static constexpr float DAMAGE = 10;

    ThornWheel();
    void Describe(nlohmann::json& out) const override;
    engine::Rigidbody* rb_thornWheel = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    engine::Vec3 lastVelocity{};
    bool isFreezing = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnParticleHit(engine::GameObject& other) override;
    void Freeze(bool unForzen) override;
    void UnFreeze() override;
};
