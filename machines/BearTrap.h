#pragma once
// A bear trap: it falls until it meets the ground and lies there set (a trigger); the first walker
// that steps in stops walking, takes 20 damage and the jaws close. When its ground goes it falls.
#include <nlohmann/json_fwd.hpp>

#include "elements/BaseDotElement.h"

namespace engine {
class Collider;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

class BearTrap : public BaseDotElement {
public:
    static constexpr float DAMAGE = 20;

    BearTrap();
    void Describe(nlohmann::json& out) const override;
    bool active = false;  // has snapped
    engine::Collider* col = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    const engine::Sprite* spriteOpen = nullptr;  // template: the set trap
    const engine::Sprite* spriteShut = nullptr;  // template: the jaws closed

    void OnCreate() override;
    void OnEnable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    static bool IsGround(const engine::Collider& c);
};
