#pragma once
// A spark thrown by burning gunpowder: tinted between two colours, flies out along its own right axis
// at 8 to 10 units per second and leaves after about lifeTime seconds. Tagged "spark", it sets off
// further gunpowder.
#include "elements/BaseDotElement.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}

class SparkElement : public BaseDotElement {
public:
    static constexpr float MIN_SPEED = 8.0f, MAX_SPEED = 10.0f;
    static constexpr float LIFETIME_SPREAD = 0.5f;

    int cntAnimLoop = 0;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Color color1{1.0f, 0.55f, 0.1f, 1}, color2{1.0f, 0.9f, 0.35f, 1};  // template

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Called by its animation at the end of each loop.
    void Runanim() { ++cntAnimLoop; }
    bool OnAnimationEvent(std::string_view name) override;
};
