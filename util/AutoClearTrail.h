#pragma once
#include "engine/Component.h"

namespace engine {
class TrailRenderer;
}

// Clears its trail when the object is deactivated, so a reused object draws no streak from its last place.
class AutoClearTrail : public engine::Component {
public:
    AutoClearTrail() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnCreate() override;
    void OnDisable() override;

private:
    engine::TrailRenderer* trail_ = nullptr;
};
