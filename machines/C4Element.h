#pragma once
// C4: fire or lightning arms it, and so does StartExplode with a delay; it goes off in the frame its
// delay runs out, with a small blast that reaches the charges beside it 0.04 s apart, so a wall of
// C4 goes off as a ripple. Once armed it keeps the first delay it got.
#include <nlohmann/json_fwd.hpp>

#include "core/IBomb.h"
#include "elements/BaseDotElement.h"
#include "machines/BlastWave.h"

class C4Element : public BaseDotElement, public IBomb {
public:
    C4Element();
    void Describe(nlohmann::json& out) const override;

    bool exploded = false;  // armed
    float delayTime = 0;
    BlastSpec blast;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnParticleHit(engine::GameObject& other) override;
    void StartExplode(float delay) override;

private:
    void GoOff();
};
