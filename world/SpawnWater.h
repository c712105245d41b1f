#pragma once
// A water emitter a scene object may carry: while active it pours 30 new copies of its water template
// every 0.02 s of game time, each inside a circle of `radius` around it, as children of trParent.
// The copies are made directly, not through the pool, and nothing limits them.
#include "engine/Component.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

class SpawnWater : public engine::Component {
public:
    static constexpr float INTERVAL = 0.02f;
    static constexpr int PER_BURST = 30;

    const engine::Prefab* water = nullptr;  // scene data
    float radius = 0.2f;
    engine::Transform* trParent = nullptr;

    SpawnWater() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnEnable() override;

private:
    engine::Routine iePour();
};
