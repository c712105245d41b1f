#pragma once
// A fixed piece inside a larger template (a machine's panel, a wreck's plate): it keeps its place in
// that template through every use, and is never registered, counted, cleared or reacting by itself.
#include "elements/BaseDotElement.h"
#include "engine/Math.h"

class BreakObject : public BaseDotElement {
public:
    engine::Vec3 originLocalPosition{};

    BreakObject();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override {}
    void OnCollisionEnter(const engine::Collision&) override {}
    void OnParticleHit(engine::GameObject&) override {}
    void DespawnThis() override {}
    void DespawnGameObect() override {}
};
