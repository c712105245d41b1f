#pragma once
// One big picture of a blast (a fireball, a mushroom cloud) that grows, rises and fades over its
// lifetime; particles are drawn square, and these pictures are not.
#include "engine/Component.h"

namespace engine {
class SpriteRenderer;
}

class BlastCloud : public engine::Component {
public:
    BlastCloud() { wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    // Template fields.
    float lifetime = 2;
    float startDelay = 0;
    float scaleFrom = 1, scaleTo = 1;
    float riseSpeed = 0;  // world units / s
    float fadeFrom = 0.6f;  // fraction of the lifetime the fade starts at

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    engine::SpriteRenderer* sr_ = nullptr;
    float age_ = 0;
    float startY_ = 0;
};
