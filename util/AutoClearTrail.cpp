/*
 * Finds a trail at creation and empties it on each deactivation.
 */
#include "util/AutoClearTrail.h"

#include "engine/ComponentRegistry.h"
#include "engine/render/TrailRenderer.h"

// The trail may sit on a child; without one, OnDisable does nothing.
void AutoClearTrail::OnCreate() { trail_ = GetComponentInChildren<engine::TrailRenderer>(true); }

void AutoClearTrail::OnDisable() {
    if (trail_) trail_->Clear();
}

REGISTER_COMPONENT(AutoClearTrail) {
    engine::ComponentRegistry::Get().Add<AutoClearTrail>("AutoClearTrail");
}
