/*
 * Maps the fire and freeze interfaces onto the block's burning state and animates the ember sprite
 * while it burns. The base block calls OnFiringChanged and OnBurning; glow may be null, and the
 * coal then burns without embers.
 */
#include "elements/CoalElement.h"

#include <cmath>

#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

void CoalElement::OnCreate() {
    CombustibleBlock::OnCreate();
    if (glow) glowSprite_ = glow->GetComponent<engine::SpriteRenderer>();
}

void CoalElement::OnDisable() {
    CombustibleBlock::OnDisable();
    if (auto* box = GetComponent<engine::Collider>()) box->SetTrigger(false);
}

void CoalElement::Fire(float) {
    Ignite();
}

void CoalElement::StopFire() {
    ReturnFlame();
}

void CoalElement::Freeze(bool) {
    if (isFiring) PutOut();
}

void CoalElement::OnFiringChanged(bool isBurning) {
    if (glow && glow->activeSelf() != isBurning) glow->SetActive(isBurning);
}

void CoalElement::OnBurning() {
    if (!glowSprite_) return;
    // The embers breathe, each block at its own pace.
    const float phase = static_cast<float>(gameObject().id().index % 17);
    // Alpha swings between 0.4 and 1.0. The phase is the object index modulo 17, in radians: index
    // 20 gets 3.
    glowSprite_->color.a = 0.7f + 0.3f * std::sin(static_cast<float>(engine::Time::time()) * 6.0f + phase);
}

REGISTER_COMPONENT(CoalElement) {
    RegisterElementClass<CoalElement>("CoalElement")
        .Field("timeFire", &CoalElement::timeFire)
        .Field("glow", &CoalElement::glow);
}
