#pragma once
// A spring: the first touch looks for ragdolls standing on its top; each limb found is thrown
// upwards and the spring is gone one or two seconds later.
#include <nlohmann/json_fwd.hpp>

#include "elements/BaseDotElement.h"

namespace engine {
class Collider;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

class SpringElement : public BaseDotElement {
public:
    static constexpr float THROW = 10000;

    SpringElement();
    void Describe(nlohmann::json& out) const override;
    engine::Collider* col2D = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    const engine::Sprite* spriteIdle = nullptr;  // template: "SpringIdle"
    const engine::Sprite* spriteOn = nullptr;    // template: "SpringOn"
    bool springOn = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};
