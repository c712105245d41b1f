// Feeds arbitrary bytes as the fields of a particle effect ({"duration": .., "shape": {..}, ..}, the
// object a template gives its "ParticleSystem" component), plays the effect in the running game
// above the default map's ground with collisions as the fields say, and steps it for a second. A
// crash, a hang, a sanitizer report or more live particles than the effect holds is a finding.
//
//   build-fuzz/particle_effect_fuzz -dict=fuzz/json.dict build-fuzz/corpus/particle_effect_fuzz \
//       fuzz/corpus/particle_effect_fuzz
#include <algorithm>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "fuzz/FuzzSupport.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game();
    engine::Engine& engine = engine::Engine::Get();
    nlohmann::json fields =
        nlohmann::json::parse(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size,
                              nullptr, false);
    if (!fields.is_object()) return 0;
    fields["type"] = "ParticleSystem";
    const nlohmann::json doc = {{"name", "Fuzz effect"}, {"components", nlohmann::json::array({fields})}};
    const std::unique_ptr<engine::Prefab> prefab = engine::Prefab::FromJson(doc.dump(), "Fuzz/effect");
    if (!prefab) return 0;

    // Upside down, so the effect sprays down onto the ground by default.
    const engine::ObjectRef obj = prefab->Instantiate({0, 3, 0}, engine::Quat::Euler(0, 0, 180));
    Check(obj.Get() != nullptr);
    auto* effect = obj->GetComponent<engine::ParticleSystem>();
    Check(effect != nullptr);
    effect->Play();
    effect->Emit(16);
    for (int step = 0; step < 50 && obj && obj->activeInHierarchy(); ++step) {
        effect->Simulate(engine::Time::FIXED_STEP);
        Check(effect->particleCount() >= 0 && effect->particleCount() <= std::max(effect->maxParticles, 0));
    }
    // Hit handlers of the world's items may have ended the effect.
    if (obj) engine.scene.Destroy(obj.Get());
    engine.scene.FlushDestroyed();
    return 0;
}
