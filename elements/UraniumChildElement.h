#pragma once
// One crumb of a uranium block: a piece cut from its sprite. At rest it sits in the block; set moving
// it shoots out, drifts and fades, corroding whatever it passes through.
#include "engine/Component.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

class UraniumChildElement : public engine::Component {
public:
    engine::Rigidbody* rb = nullptr;
    engine::BoxCollider* col = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    bool canMove = false;
    float timeActive = 10;  // seconds; the crumb fades twice as fast, so it lasts half of this
    float cntTimeActive = 0;
    float moveSpeed = 3;

    UraniumChildElement();
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Back at rest in the block: still, weightless, a trigger, opaque.
    void Restore();
    // Shoots out in a random direction and drifts; nothing when already moving.
    void StartMove();

private:
    engine::Routine ieDrift();
};
