#pragma once
// A firework: its effect plays for its start lifetime, give or take deltaLifetime, then stops
// looping; when the last spark is gone it leaves. It reacts to nothing.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "elements/BaseDotElement.h"

namespace engine {
class ParticleSystem;
}

class FireworkElement : public BaseDotElement {
public:
    FireworkElement() { SetWantsUpdate(true); }
    void Describe(nlohmann::json& out) const override;
    float deltaLifetime = 0.5f;
    engine::ParticleSystem* particle = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void SetLooping(bool loop);
    std::vector<engine::ParticleSystem*> systems_;  // the effect and its coloured children
};
