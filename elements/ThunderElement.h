#pragma once
// A lightning bolt (tagged "thunder", which also lights wood, coal and sawdust and sets off
// gunpowder): one of the shared bolt pictures, flickering while it lasts; what it touches is
// electrocuted and hurt. Its template decides how long it stays.
#include "elements/BaseDotElement.h"

namespace engine {
class SpriteRenderer;
}

class ThunderElement : public BaseDotElement {
public:
    static constexpr float STRIKE_TIME = 1.0f;
    static constexpr float STRIKE_DAMAGE = 20.0f;

    float flashPeriod = 0.08f;  // template: seconds between two flickers of the bolt

    ThunderElement();
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnParticleHit(engine::GameObject&) override {}

private:
    engine::SpriteRenderer* sr_ = nullptr;
    float age_ = 0;
};
